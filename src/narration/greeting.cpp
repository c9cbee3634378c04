/*
 * Builds an arrival line from two fixed phrase tables, an entry phrase and a place, each chosen
 * through pickPhrase with a generator opened for the greeting routine.
 */
#include "narration/greeting.hpp"

#include <ostream>

#include "platform/console.hpp"
#include "records/random.hpp"

namespace gloam {

// Each entry phrase stops just before the place, so it must read correctly when followed by a
// space and any row of greetingPlaces.
const std::array<std::string_view, 27> greetingEntries{
    "You drunkenly stumble into",
    "You amble into",
    "You sneak into",
    "You creep inside",
    "You discreetly enter",
    "You dive into",
    "You make yourself at home in",
    "You find yourself in",
    "You manage to float into",
    "You wander into",
    "You break into",
    "You see someone left the door unlocked and make your way into",
    "You commit felony breaking and entering with intent to commit murder in",
    "You enter",
    "You go inside",
    "You go inside of",
    "You let yourself into",
    "You make your way into",
    "You crawl into",
    "You slither into",
    "You somersault into",
    "You polevault through a window and into",
    "You unexpectedly teleport into",
    "You awaken inside of",
    "You awake to find yourself in",
    "You awake to discover yourself in",
    "You fall asleep only to find yourself in",
};

// Places carry their own article and no closing mark, since roomGreet adds the full stop itself.
const std::array<std::string_view, 52> greetingPlaces{
    "good old Zandrel's dungeon",
    "a dingy basement",
    "a stuffy old attic",
    "a private detective agency",
    "an Amazon warehouse",
    "the offices of Foxtrot and Lack of Associates",
    "krinkl3's home office",
    "meridel9's car/domicile",
    "a haunted house",
    "a dilapidated shack",
    "a grandiose castle",
    "a child's pillow fort",
    "a bushcraft prepper's survivalist shelter",
    "Uncle Bram's cabin",
    "a Brasko Party",
    "Fennick Island",
    "the Warner Brothers lot",
    "Morton Feck's office",
    "Camp Crystal Lake",
    "123 Fake Street",
    "the Overlook Hotel",
    "Elm Street",
    "the Blair Witch Forest",
    "the Killing Fields",
    "the Bates Motel",
    "the Island",
    "Mordor",
    "these parts (partner)",
    "the Wailing Wall",
    "the Kremlin",
    "Bowser's Other Castle",
    "a Mumbai alley",
    "the Soylent Green factory",
    "the netherworld",
    "Hades",
    "the Land of the Dead",
    "the island from Lord of the Flies",
    "the Great Pyramid",
    "the Tomb of the Unknown Soldier",
    "a dusty catacomb",
    "a grand cathedral",
    "the Arcane Sanctuary",
    "Hell itself",
    "Folsom Prison",
    "Shawshank Prison",
    "Poland",
    "Brazil",
    "Kenya",
    "Ostrander Hospital",
    "Cook County Hospital",
    "an urban neighborhood",
    "a transitional area",
};

void roomGreet() {
  // A fresh generator is opened on every call and released through the unique_ptr when the
  // greeting ends.
  std::unique_ptr<Rng> rng = openRng(Routine::Greeting);
  out() << "\n";
  // The entry is drawn before the place; swapping the two lines would change which phrases a
  // seeded game prints.
  out() << pickPhrase(greetingEntries, *rng) << " ";
  out() << pickPhrase(greetingPlaces, *rng) << ".\n";
}

}  // namespace gloam
