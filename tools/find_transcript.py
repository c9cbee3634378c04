#!/usr/bin/env python3
"""Finds a seed and answers for one of the long transcripts in tests/transcripts.

    tools/find_transcript.py KIND [FIRST_SEED [LAST_SEED]]    KIND: arsenal, death or victory

Plays seeded, muted games with the built game (build/test/gloam, or $GLOAM), reading each prompt
and answering it like a plain player: look around once per level, take up the best weapon that
can strike, try to go forward, fight what blocks the way, eat or smoke when hurt. It stops at the
first seed whose game reaches what KIND asks for and writes KIND.args and KIND.in; then
`scripts/transcripts --update KIND` writes KIND.out. Only needed when a change to the game keeps
an old input from reaching its situation.

- arsenal: 25 levels, normal; fires a gun with ammunition, uses an item, rests, saves and loads.
- death:   25 levels, hardest, bare fists, no healing; the game ends in death.
- victory: 25 levels, normal, pipe bombs where they are found; the game ends in victory.
"""
import json
import os
import re
import select
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
EXE = os.environ.get("GLOAM", os.path.join(ROOT, "build/test/gloam"))

MENU = re.compile(r"Lvl: (\d+)\n$")
FIGHT = re.compile(r"Current Target = [^\n]*\n$")
INVENTORY = "Enter an item number and then 1 to equip or 2 to trash it.\n"
PAUSE = "Press any key to continue . . . "
STATUS = re.compile(r"HP: (-?\d+) / (-?\d+)\n.*?\nEquipped: ([^\n]*)\n", re.S)
LISTING = re.compile(r"\| #(\d+) ([^:]+): [^|]*? Qty: (-?\d+) ")


def item_facts():
    """What the game does with each item, from gloam_item_facts beside the game."""
    facts = os.path.join(os.path.dirname(EXE), "gloam_item_facts")
    return json.loads(subprocess.run([facts], capture_output=True, check=True).stdout)


FACTS = item_facts()
ITEM_NAMES = [f["name"] for f in FACTS[1:]]  # the Fists are never found
WEAPONS = [f["name"] for f in sorted(FACTS, key=lambda f: -f["damage"])
           if f["damage"] > FACTS[0]["damage"]]
AMMO = {f["name"]: f["ammunition"] for f in FACTS if f["ammunition"]}
HEALS = [f["name"] for f in sorted(FACTS, key=lambda f: -f["use"]["hp"]) if f["use"]["hp"] > 0]


class Game:
    """One running game: what it wrote, and every answer sent to it."""

    def __init__(self, seed, first_answers):
        self.proc = subprocess.Popen([EXE, "--seed", str(seed), "--mute"], stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE, bufsize=0)
        self.text = ""
        self.sent = ""
        self.send(first_answers)
        self.wait_prompt()

    def send(self, answer):
        self.sent += answer
        self.proc.stdin.write(answer.encode())
        self.answered = len(self.text)

    def at_prompt(self, inventory):
        """Whether the game has answered and now waits; every answer sent is a whole one."""
        tail = self.text[max(self.answered, len(self.text) - 300):]
        return bool(MENU.search(tail) or FIGHT.search(tail) or tail.endswith(PAUSE) or
                    (inventory and tail.endswith(INVENTORY)))

    def wait_prompt(self, inventory=False):
        while True:
            ready, _, _ = select.select([self.proc.stdout], [], [], 0.05)
            if not ready:
                if self.at_prompt(inventory):
                    return
                ready, _, _ = select.select([self.proc.stdout], [], [], 5)
                if not ready:
                    raise RuntimeError("no prompt after: " + self.text[-500:])
            chunk = os.read(self.proc.stdout.fileno(), 65536)
            if not chunk:
                return
            self.text += chunk.decode("utf-8", "replace")

    def close(self):
        self.proc.stdin.close()
        self.proc.stdout.read()
        self.proc.wait()


class Player:
    def __init__(self, kind):
        self.kind = kind
        self.blocked_at = None
        self.done = set()
        self.counts = {"shots": 0, "used": 0, "fights": 0}

    def weapon(self, listing):
        if self.kind == "death":
            return "Fists"
        for w in WEAPONS:
            if w in listing and (w not in AMMO or AMMO[w] in listing):
                return w
        return "Fists"

    def turn(self, level, hp, inventory):
        """The next answer at the turn menu, or ("use", item)."""
        if self.kind != "death" and hp < 45:
            for h in HEALS:
                if h in inventory:
                    del inventory[h]  # looked at again before the next use
                    return ("use", h)
        if self.kind == "arsenal":
            for extra, answer, ready in (("rest", "6\n3", level >= 3), ("save", "7", level >= 4),
                                         ("load", "8", self.counts["fights"] >= 3)):
                if extra not in self.done and ready and (extra != "load" or "save" in self.done):
                    self.done.add(extra)
                    return answer
        if self.blocked_at == level:
            self.blocked_at = None
            if self.kind == "victory" and "Pipe bomb" in inventory:
                return ("use", "Pipe bomb")
            return "5"
        self.blocked_at = level
        return "1"


def play(seed, kind, most_answers=400):
    difficulty = 3 if kind == "death" else 0
    g = Game(seed, f"Finder\n25\n{difficulty}\nY\n1\n")
    p = Player(kind)
    looked = set()
    inventory = {}
    seen = 0  # the output before this has been searched for found items

    def equip(choose):
        """Opens the inventory, notes what it holds and equips what `choose` picks from it."""
        g.send("3\n")
        g.wait_prompt(inventory=True)
        listing = {n: int(k) for k, n, _ in LISTING.findall(g.text[g.text.rfind("CURRENT"):])}
        inventory.clear()
        inventory.update(listing)
        g.send(f"{listing.get(choose(listing), listing['Fists'])} 1\n")
        g.wait_prompt()

    for _ in range(most_answers):
        text = g.text
        if text.endswith(PAUSE):
            g.send("x\nJ\n")
            g.close()
            return ("victory" if "Congratulations on the end" in text else "death"), g, p
        hp, _, equipped = STATUS.findall(text)[-1]
        if FIGHT.search(text[-300:]):
            p.counts["shots"] += equipped in AMMO
            g.send("1\n")
        elif int(MENU.search(text[-300:]).group(1)) not in looked:
            looked.add(int(MENU.search(text[-300:]).group(1)))
            g.send("4\n")
        elif not inventory or any(n + "!\n" in text[seen:] or n + ".\n" in text[seen:]
                                  for n in ITEM_NAMES):
            equip(p.weapon)
            seen = len(g.text)
            continue
        else:
            answer = p.turn(int(MENU.search(text[-300:]).group(1)), int(hp), inventory)
            if answer[0] == "use":
                if equipped != answer[1]:
                    equip(lambda listing, item=answer[1]: item)
                p.counts["used"] += 1
                answer = "2"
            elif answer == "5":
                if equipped != p.weapon(inventory):
                    equip(p.weapon)
                p.counts["fights"] += 1
            g.send(answer + "\n")
        g.wait_prompt()
    g.close()
    return "unfinished", g, p


def main():
    kind = sys.argv[1] if len(sys.argv) > 1 else ""
    if kind not in ("arsenal", "death", "victory"):
        sys.exit(__doc__)
    first = int(sys.argv[2]) if len(sys.argv) > 2 else 1
    last = int(sys.argv[3]) if len(sys.argv) > 3 else first + 50
    for seed in range(first, last + 1):
        end, g, p = play(seed, kind)
        c = p.counts
        if kind == "arsenal":
            found = c["shots"] >= 3 and c["used"] >= 1 and p.done == {"rest", "save", "load"}
        else:
            found = end == kind
        print(f"seed {seed}: {end}, {c}", file=sys.stderr)
        if found:
            folder = os.path.join(ROOT, "tests/transcripts")
            with open(os.path.join(folder, kind + ".args"), "w") as f:
                f.write(f"--seed {seed}\n")
            with open(os.path.join(folder, kind + ".in"), "w") as f:
                f.write(g.sent)
            print(f"wrote {kind}.args and {kind}.in; now: scripts/transcripts --update {kind}")
            return
    sys.exit("no seed found")


if __name__ == "__main__":
    main()
