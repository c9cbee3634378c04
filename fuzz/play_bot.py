#!/usr/bin/env python3
"""Writes a play script by playing: after each answer the whole script so far is replayed with
gloam_replay, the answer to the prompt now waiting is chosen from the output, and appended.

usage: play_bot.py REPLAY SEED LEVELS DIFFICULTY STYLE [MOST_ANSWERS] > script
STYLE: careful (fights, looks around, equips the strongest weapon, eats when low, rests, saves),
       curious (careful, and also uses every new kind of item once, weapons too), reckless (fights only),
       gunner (fighter, but fires a gun with or without its ammunition),
       fighter (careful, but fights every enemy instead of blowing it up)."""
import json
import os
import re
import subprocess
import sys



def item_facts(binary):
    """What the game does with each item, from gloam_item_facts beside the replay program."""
    facts = os.path.join(os.path.dirname(os.path.abspath(binary)), "gloam_item_facts")
    return json.loads(subprocess.run([facts], capture_output=True, check=True).stdout)


def learn(binary):
    global WEAPONS, AMMO, FOOD
    facts = item_facts(binary)
    fists = facts[0]["damage"]
    WEAPONS = {f["name"]: f["damage"] for f in facts if f["damage"] > fists}
    AMMO = {f["name"]: f["ammunition"] for f in facts if f["ammunition"]}
    # Whatever raises a gauge or health when used, the most health first.
    gains = [f for f in facts if max(f["use"].values()) > 0]
    FOOD = [f["name"] for f in sorted(gains, key=lambda f: -f["use"]["hp"])]


def replay(binary, script):
    out = subprocess.run([binary], input=script, capture_output=True, check=True).stdout
    return out.decode("utf-8", "replace")


def listing(text):
    """The last inventory listing: names in listing order, with quantities."""
    start = text.rfind("CURRENT INVENTORY: ")
    line = text[start:].split("\n", 1)[0]
    return re.findall(r"\| #(\d+) (.*?): .*? Qty: (-?\d+) ", line)


def main():
    binary, seed, levels, difficulty, style = sys.argv[1:6]
    most = int(sys.argv[6]) if len(sys.argv) > 6 else 1500
    learn(binary)
    seed = int(seed)
    script = seed.to_bytes(8, "big") + f"Bot{seed}\n{levels}\n{difficulty}\nI\nY\n1\n".encode()
    looked, used, plan, saved = set(), set(), [], set()
    blocked_last = False
    for _ in range(most):
        text = replay(binary, script)
        tail = text[-1500:]
        if "Press any key" in tail:
            script += b"x J\n"
            break
        if plan:
            answer = plan.pop(0)
        elif tail.rstrip().endswith("Retreat | Current Target = " + tail.rstrip().rsplit("= ", 1)[-1]):
            hp = int(re.findall(r"HP: (-?\d+) / (-?\d+)", tail)[-1][0])
            defense = int(re.findall(r"Defense: (-?\d+)", tail)[-1])
            damage, rating = (int(x) for x in re.findall(r"Damage: (-?\d+) \| Enemy Rating: (-?\d+)", tail)[-1])
            blow = damage * rating // max(defense, 1)
            answer = "1" if style == "reckless" or blow < hp or "Merchant" in tail[-200:] else "3"
        elif "Enter an item number" in tail[-80:]:
            answer = "1 1"
        elif "Lvl: " in tail[-12:]:
            level = int(tail.rstrip().rsplit("Lvl: ", 1)[1])
            hp, most_hp = (int(x) for x in re.findall(r"HP: (-?\d+) / (-?\d+)", tail)[-1])
            gauges = [int(x) for x in re.search(r"Awake: (-?\d+) \| Stomach: (-?\d+) \| Gloamy: (-?\d+)", tail[-600:]).groups()]
            equipped = re.findall(r"Equipped: (.*)\n", tail)[-1]
            items = listing(text)
            names = [n for _, n, _ in items]
            if style != "reckless" and level not in looked:
                looked.add(level)
                answer = "4\n3"
                plan = ["1 1"]  # see the listing; equip fists for now, the next turn chooses
            elif style != "reckless" and (hp < most_hp // 2 or min(gauges) < 40) and any(f in names for f in FOOD):
                food = next(f for f in FOOD if f in names)
                answer = f"3\n{names.index(food) + 1} 1\n2\n3"
                plan = ["1 1"]
            elif style == "curious" and any(n not in used for n in names):
                thing = next(n for n in names if n not in used)
                used.add(thing)
                answer = f"3\n{names.index(thing) + 1} 1\n2\n3"
                plan = ["1 1"]
            else:
                armed = [w for w in WEAPONS if w in names and (w not in AMMO or AMMO[w] in names or style == "gunner")]
                best = max(armed, key=lambda w: WEAPONS[w], default=None)
                if best and equipped != best:
                    answer = f"3\n{names.index(best) + 1} 1"
                elif style != "reckless" and level % 5 == 0 and level not in saved:
                    saved.add(level)
                    answer = "7\n6 8"
                elif blocked_last and "Pipe bomb" in names and style not in ("reckless", "fighter", "gunner"):
                    answer = f"3\n{names.index('Pipe bomb') + 1} 1\n2\n3"
                    plan = ["1 1"]
                elif blocked_last:
                    answer = "5"
                else:
                    answer = "1"
            blocked_last = False
        else:
            answer = "1"
        before = len(text)
        script += answer.encode() + b"\n"
        if answer == "1":
            after = replay(binary, script)[before:]
            blocked_last = "Lvl:" in after and "\n\n" in after and any(
                k in after for k in ("Cannot", "Can't", "Unable", "blocked", "No way"))
    sys.stdout.buffer.write(script)


main()
