/*
 * Holds the fixed text of every level description that mixLookAround copies, shuffles and deals
 * out, one or two finished sentences per row.
 */
#include "narration/look_around.hpp"

namespace gloam {

// The length comes from kLookAroundRows, so adding or removing a row means changing that constant
// to match; a row beyond the constant is an error. Each row is split over adjacent string literals
// that concatenate, so the trailing space before each split keeps the words apart. The index
// comments are for reference only: mixLookAround shuffles a copy before dealing, so table order
// carries no meaning. Rows must each stand alone, since any level may receive any one of them.
const std::array<std::string_view, kLookAroundRows> lookaroundstring{{
    "You hear breathing behind the wallpaper, slow and even, and it pauses whenever "
    "you hold your own breath.",  // 0
    "Your candle flame leans toward the far corner of the room, as if something there "
    "were quietly drawing in the air.",  // 1
    "You count seven doors along this corridor. You turn around and count them again, "
    "and there are eight.",  // 2
    "Your footprints in the dust stop in the middle of the room. A second set carries "
    "on toward the wall, and through it.",  // 3
    "You notice the portraits on the landing all face the stairs now. You are fairly "
    "sure they faced the window a moment ago.",  // 4
    "You see a child's swing hanging from a ceiling beam, still moving, its ropes "
    "creaking in time with your heartbeat.",  // 5
    "Your height is marked on the doorframe in pencil, year by year, and the last line "
    "is drawn well above your head.",  // 6
    "You come upon a dinner table laid for one, the soup still steaming, the chair "
    "pulled out and waiting for you to sit.",  // 7
    "You hear a music box somewhere inside the walls playing a lullaby, one note "
    "slower every time it starts over.",  // 8
    "Your shadow takes a moment longer than you do to leave the doorway, and it seems "
    "reluctant to follow.",  // 9
    "The floorboards creak under your weight, but it's not your footsteps you hear, "
    "it's something following you.",  // 10
    "You smell wet earth and lilies, like a freshly dug grave, though every window in "
    "this room has been bricked shut.",  // 11
    "You see the bed in the corner neatly made, except for a dent in the pillow that "
    "slowly fills back in as you watch.",  // 12
    "Your ears pop as you step inside, as though the room had pressed itself a little "
    "closer around you.",  // 13
    "You hear the grandfather clock in the hall strike thirteen. It falls silent, then "
    "starts again, ticking backwards.",  // 14
    "You notice the pattern of the wallpaper is made of tiny eyes. You could swear "
    "that a few more of them are open now.",  // 15
    "Your lantern light never reaches the far wall, no matter how long you walk toward "
    "it.",  // 16
    "You hear someone whisper your name from under the floorboards, patiently, as if "
    "they have been rehearsing it for years.",  // 17
    "You open a wardrobe and find it full of coats in your size, each one still damp "
    "from a rain you never walked through.",  // 18
    "Your breath fogs in front of you although the fire in the hearth is roaring. The "
    "cold is coming from behind you.",  // 19
    "You find a child's drawing pinned to the wall: this room, this lamp, you, and "
    "something tall standing just behind you.",  // 20
    "You hear knocking from inside the closet: three polite raps, and then a fourth "
    "that is not polite at all.",  // 21
    "You hear the piano in the parlour press a single low key every time you stop "
    "moving.",  // 22
    "You notice the dust on the banister has been wiped away in the shape of a long, "
    "thin hand, all the way to the top.",  // 23
    "You blink as the lights flicker, and in that half-second of dark you hear many "
    "small feet scatter across the ceiling.",  // 24
    "You smell pipe smoke drifting down the stairs, sweet and old, though nobody has "
    "lived here for a hundred years.",  // 25
    "You see the curtains bulge at the height of a person, and they settle again the "
    "moment you look straight at them.",  // 26
    "You find the cellar door bolted from the inside. Something on the other side is "
    "scratching at the bolt, very slowly.",  // 27
    "You pick up a ringing telephone in the empty parlour. The line is silent, except "
    "for someone listening.",  // 28
    "Your childhood bedroom is here, down to the crack in the ceiling, though you grew "
    "up in a house three hundred miles away.",  // 29
    "You notice a door that was not here when you came in. It stands slightly open, "
    "and the dark behind it is warm.",  // 30
    "You see fresh flowers in a vase on the mantel wilting as you watch, their petals "
    "curling black at the edges.",  // 31
    "Your lamp shows handprints on the inside of the window, small and smeared, "
    "reaching up from the floor.",  // 32
    "You hear the house settle with a long groan of old wood, and then something in "
    "the attic groans back.",  // 33
    "You feel a small cold hand slip into yours in the dark. When you strike a light, "
    "both your hands are empty.",  // 34
    "You find the family Bible open on a lectern, every name on the flyleaf crossed "
    "out but one, fresh and wet: yours.",  // 35
    "You watch the fire in the grate burn without a sound or any heat, and its grey "
    "light makes your hands look dead.",  // 36
    "You see a row of dolls on a shelf, every head turned to the door. You do not "
    "remember dolls bending that far.",  // 37
    "You find a coat on a hook, still warm, with a ticket in its pocket for a train "
    "that stopped running before you were born.",  // 38
    "You feel the room tilt ever so slightly toward the open trapdoor in the floor, as "
    "if it would like you to roll.",  // 39
    "You open the fridge and the light stays off, and a sleepy voice inside asks you "
    "to shut the door, it is trying to rest.",  // 40
    "Your phone shows one bar of signal, then none, then a single text from an unknown "
    "number that just says 'behind you lol'.",  // 41
    "You notice every clock in the kitchen shows a different time, and the oven clock "
    "has simply written 'no'.",  // 42
    "You find a rubber duck in the sink that turns to face you wherever you stand. "
    "When you glare at it, it squeaks, smugly.",  // 43
    "Your shoelaces have tied themselves together in a neat double bow. You did not do "
    "that, and you feel a little patronised.",  // 44
    "You hear the kettle come to the boil, click off and start whistling the first few "
    "bars of a song you almost recognise.",  // 45
    "You interrupt a garden gnome at the dining table, napkin tucked into his collar, "
    "clearly expecting dinner.",  // 46
    "Your left glove is missing. On the coat rack hangs a right glove that is not "
    "yours, holding a note that says 'trade?'.",  // 47
    "You spot a goldfish in a bowl on the piano. It mouths something at you, and you "
    "are almost sure it was a rude word.",  // 48
    "You hear the vacuum cleaner in the closet humming to itself, like a cat purring "
    "after a big meal.",  // 49
    "You catch the microwave running empty, counting down from 999 while its little "
    "plate turns with great dignity.",  // 50
    "Your key ring holds one more key than it did this morning, a tiny brass one that "
    "hums when you walk past locked doors.",  // 51
    "You notice the houseplant by the window has turned every leaf away from you, the "
    "way a plant might if it had heard things.",  // 52
    "You walk past a row of plastic flamingos lined up in the hallway, and every one "
    "of them is standing on the other leg today.",  // 53
    "You smell fresh popcorn drifting out of the air vents, and somewhere far below "
    "someone is laughing at a film.",  // 54
    "You step on the welcome mat and it reads 'WELCOME'. When you look down again, it "
    "reads 'OH. IT'S YOU'.",  // 55
    "You see a stack of pancakes on the counter, steaming and golden, with a tiny flag "
    "stuck in the top that says 'not for you'.",  // 56
    "You jump as a doorbell rings in a room with no doors, then a polite cough, then "
    "the doorbell again, more insistently.",  // 57
    "Your socks are wet. You have not stepped in anything, the floor is dry, and your "
    "socks refuse to explain themselves.",  // 58
    "You find a nearly finished jigsaw on the coffee table. It shows this room, you in "
    "it, and the missing piece is your face.",  // 59
    "You notice the bathroom scale in the corner reading a very confident 'ouch' "
    "before you have even stepped on it.",  // 60
    "You see a wall calendar turned to a month you have never heard of, every single "
    "day of it circled in red and marked 'soon'.",  // 61
    "Your stomach growls, and from inside the pantry something growls back in a "
    "slightly deeper voice.",  // 62
    "You spot a moose head mounted above the fireplace, chewing gum slowly and "
    "carefully avoiding your eyes.",  // 63
    "You pass the bathroom and hear someone gargling opera behind the shower curtain. "
    "It stops, embarrassed, when you cough.",  // 64
    "You hear the tumble dryer thumping a single pair of trainers around, in what "
    "sounds a lot like Morse code for 'help'.",  // 65
    "You find a sticky note on the light switch that says 'don't'. Underneath it is "
    "another note that says 'seriously, don't'.",  // 66
    "You see a mannequin in the corner wearing your favourite jumper. It wears it "
    "better than you do, and it knows it.",  // 67
    "You smell burnt toast, a bad sign in any house, and then you realise the smell is "
    "coming from inside your own pocket.",  // 68
    "Your alarm clock goes off in your backpack, set for a time that does not exist. "
    "It snoozes itself and goes off again.",  // 69
    "You find a bowl of wax fruit on the sideboard with a bite taken out of the apple. "
    "The tooth marks are small and very even.",  // 70
    "You hear a radio in the next room tuning itself, stopping only on stations that "
    "play the sound of someone chewing.",  // 71
    "You watch a rocking horse in the nursery gallop at full speed, going absolutely "
    "nowhere and very determined about it.",  // 72
    "Your umbrella opens by itself indoors and refuses to close again, as if it knows "
    "something about this ceiling.",  // 73
    "You spot a pigeon perched on the chandelier in a tiny top hat. It nods to you as "
    "one gentleman to another.",  // 74
    "You crack open a fortune cookie from the floor. The slip says 'You will look "
    "around', which, to be fair, you are.",  // 75
    "You notice a bare bulb above you that switches on whenever you have an idea. It "
    "has not been on for a while.",  // 76
    "You turn around and the fridge magnets, which were just moving, now spell 'NICE "
    "HAT'. You are not wearing a hat.",  // 77
    "Your reading glasses are perched on the beak of a stuffed owl, and the owl seems "
    "to be enjoying the newspaper.",  // 78
    "You see a vending machine in the corridor that sells only single left shoes, one "
    "coin each, exact change please.",  // 79
    "You lean over a bathtub filled to the brim with cold spaghetti, a snorkel laid "
    "neatly on the edge.",  // 80
    "You smell fresh paint. The wall beside you is still wet, painted the exact shade "
    "of the shirt you are wearing.",  // 81
    "Your watch says it is lunchtime and also Thursday, and it refuses to say which "
    "Thursday, or whose lunch.",  // 82
    "You notice the staircase has thirteen steps going up and twelve coming down, and "
    "the missing one is sulking in the cupboard.",  // 83
    "You lift the lid of the bread bin on a frog asleep on the crusts, wearing a "
    "wristwatch. It croaks the time and rolls over.",  // 84
    "You see a shopping trolley parked in the middle of the bedroom, full of teacups, "
    "with a sign on it that says 'reserved'.",  // 85
    "Your hair stands on end as you walk in, and so do the bristles of the hairbrush "
    "on the dresser, in solidarity.",  // 86
    "You find a ventriloquist's dummy in an armchair, reading a book about "
    "ventriloquism with its lips moving.",  // 87
    "You hear a lawnmower start up outside at three in the morning and mow one neat "
    "circle around the house, then stop.",  // 88
    "You notice every tin in the pantry has lost its label except one, which reads "
    "'definitely not beans'.",  // 89
    "You brush snowflakes off your sleeves. A tiny snowstorm is falling on the hall "
    "rug and nowhere else.",  // 90
    "You feel oddly full, and in the kitchen the biscuit tin is empty except for a "
    "thank-you note in your own handwriting.",  // 91
    "You duck under a wind chime made of old forks. It jingles in a way that sounds a "
    "lot like a tiny crowd going 'ooh'.",  // 92
    "You spot a bowling trophy on the mantel engraved 'Best Ghost, Third Place'. First "
    "and second place are nowhere to be seen.",  // 93
    "You trip over a loose board and a laugh track rolls out of the walls. You trip a "
    "lot here, so it gets old fast.",  // 94
    "Your backpack feels heavier. Inside, next to your things, is a brick with a label "
    "that says 'you're welcome'.",  // 95
    "You make way for a line of ants carrying a single crisp in perfect formation, one "
    "of them blowing a tiny whistle.",  // 96
    "You find a treadmill in the corner running at full speed with nobody on it, and "
    "it sounds very out of breath.",  // 97
    "You check the washing machine and find it full of other people's socks, every one "
    "neatly paired, which is the scariest thing yet.",  // 98
    "You smell coffee, and in the kitchen you find the teapot brewing it, very pleased "
    "with itself for breaking the rules.",  // 99
    "Your phone autocorrects everything you type to 'leave'. After the fourth 'hello' "
    "comes out wrong, you get the message.",  // 100
    "You see a floor lamp in the corner that turns itself off whenever you walk past, "
    "as if it has something to hide.",  // 101
    "You hear a toilet flush upstairs, followed by applause and a small voice saying "
    "'thank you, thank you, you're too kind'.",  // 102
    "You find a birthday cake on the table with your name iced on top and far too many "
    "candles, and none of them will blow out.",  // 103
    "You spot a parrot on the curtain rail that recites your name, your address and "
    "your bank PIN, then asks for a cracker.",                                    // 104
    "Your reflection in the hallway mirror doesn't quite match your movements.",  // 105
    "You notice a row of wellington boots by the back door, wet and muddy, and one "
    "pair is still tapping its toes to a tune.",  // 106
    "You edge past an ironing board in the hall with a shirt on it, ironed into the "
    "shape of a swan.",  // 107
    "You hear someone in the basement practising the tuba, badly. When you open the "
    "door, the tuba pretends to be a lamp.",  // 108
    "You squeeze past a hammock strung across the hallway, where a skeleton lounges in "
    "sunglasses, clearly on holiday.",  // 109
    "You see a family of garden snails racing across the kitchen tiles, and one of "
    "them is wearing a tiny racing number.",  // 110
    "You notice the library books on the bottom shelf are dripping wet and smell of "
    "the sea, as if they went for a swim.",  // 111
    "You catch a squirrel sitting at a tiny desk, stamping papers with great "
    "authority. It waves you on without looking up.",  // 112
    "You read a framed certificate naming this place 'Spookiest Home in the County, "
    "Four Years Running'. It hangs crooked.",  // 113
    "You find a sandwich on the counter labelled 'NOT A TRAP'. It is almost certainly "
    "a trap, but it does look very nice.",  // 114
    "You hear the old sofa in the study snoring, loud and wheezy, and it mutters 'five "
    "more minutes' when you poke a cushion.",  // 115
    "You open the broom cupboard on a slowly turning disco ball, and a mop and bucket "
    "who are clearly slow dancing.",  // 116
    "Your boots squeak with every step, and after a while you realise they are "
    "squeaking the tune of a nursery rhyme.",  // 117
    "You notice the wifi network here is called 'RUN', with full signal. The password, "
    "written on the back of your own hand, is 'please'.",  // 118
    "You find a whoopee cushion on the only chair in the room. It lets out a sad "
    "little sigh when you refuse to sit on it.",  // 119
    "You peer into the kitchen, where a blender is whirring away, blending another, "
    "smaller blender.",  // 120
    "You stand aside as a pair of slippers shuffles down the corridor on their own, in "
    "no hurry, heading for the kitchen.",  // 121
    "Your match burns down to your fingers, then grows back to full length with a "
    "little 'ta-da', which does not help the burn.",  // 122
    "You pull open the cutlery drawer to find every spoon in it bent double, with a "
    "magician's business card lying on top.",  // 123
    "You smell cinnamon buns baking. The oven is cold, the kitchen is empty, and the "
    "smell is coming from the linen cupboard.",  // 124
    "You notice a new photo by the bed: you, asleep on a beach you have never been to, "
    "with a crab sitting on your head.",  // 125
    "You hear a bicycle bell ring twice in the hall, and a tricycle pedals past with "
    "nobody on it, signalling left.",  // 126
    "You see a potted cactus on the desk with a sign around its neck that says 'free "
    "hugs'. You decide to decline.",  // 127
    "You find a deck of cards fanned out on the table, and every card in it is the "
    "same jack, grinning up at you and winking.",  // 128
    "You hear the smoke alarm chirp for a new battery and then, when you ignore it, "
    "chirp 'I can see you' in a high little voice.",  // 129
    "You notice a welcome basket on the bed with a mint, a towel and a card that says "
    "'enjoy your stay, it will be a long one'.",  // 130
    "You walk in on a raccoon in a bathrobe making itself a cup of tea. It offers you "
    "one, which is nice of it.",  // 131
    "Your hands smell of oranges though you have not touched any, and the fruit bowl "
    "is looking suspiciously innocent.",                             // 132
    "You swear you locked the front door, but now it's wide open.",  // 133
    "You find a traffic cone on the stairs wearing a party hat, under a banner that "
    "reads 'Happy Retirement'.",  // 134
    "You hear the baby monitor crackle in the empty nursery, and a deep grown-up voice "
    "on it says 'all quiet here, over'.",  // 135
    "You hold the door for an office chair rolling slowly across the room by itself. "
    "It parks neatly at a desk, ready for work.",  // 136
    "Your sneeze echoes through the house, and a moment later a dozen tiny voices in "
    "the chimney politely say 'bless you'.",  // 137
    "You notice the rug in the hall ripples whenever you step on it, like a cat "
    "stretching, and it would very much like a treat.",  // 138
    "You find a telephone made of cheese on the hall table. It rings, and you decide "
    "you would rather not know who is calling.",  // 139
    "You smell sun cream and sea salt, and the attic floor is covered in warm sand "
    "with a single deck chair in the middle.",  // 140
    "Your ears are full of lift music. There is no lift. The music follows you from "
    "room to room, faintly, with feeling.",  // 141
    "You find a snowman sunbathing in front of the radiator, perfectly unmelted, "
    "scratching his back with his own carrot nose.",  // 142
    "You feel the house get exactly one degree colder every time you grumble about the "
    "cold, and the thermostat clicks smugly.",  // 143
    "You notice a jar of pickles on the shelf staring at you, every pickle at once, "
    "and it is very hard to look away.",  // 144
    "You find a to-do list on the kitchen table: 'buy milk', 'water plants', 'haunt "
    "the new one'. Two are ticked off.",  // 145
    "You hear the distant whine of a dentist's drill, and every filling in your mouth "
    "starts humming along in harmony.",  // 146
    "You nod at a wooden duck decoy on the mantel and it quacks back, which decoys are "
    "expressly not supposed to do.",  // 147
    "You lean down and catch three dust bunnies under the bed holding a meeting. They "
    "fall silent, and one of them sneezes.",  // 148
    "You peel a lottery ticket off your boot with every number matching, dated "
    "tomorrow and signed 'good luck, from you'.",  // 149
    "That one's got to be a ghost. Nobody alive wears a bedsheet with that much "
    "confidence.",  // 150
    "Some genius put a haunted house on wheels. Now the ghosts go on road trips and "
    "still argue about who gets the front seat.",  // 151
    "Honestly, drevane is a real jerk. Who builds a whole labyrinth just so nobody can "
    "drop by for tea?",  // 152
    "Bananas are just nature's way of telling you somebody out there wants to watch "
    "you fall over.",                                                             // 153
    "The soulstone burns with hellfire as an eerie red glow blurs your vision.",  // 154
    "Warm blood wells up from somewhere behind your brow and runs into your eyes, "
    "painting the whole room a slow, sticky red.",  // 155
}};

}  // namespace gloam
