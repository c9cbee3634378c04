#!/usr/bin/env bash
# Times whole processes with hyperfine: each game given, with its input closed at once and
# reaching its first prompt, beside a plain C++ program that prints one line and reads one;
# with SDL's own choice of driver and with the dummy one. The machine may be busy, so the
# commands take turns in rounds and each median is over every run of every round.
#
#   tools/startup_bench.sh GAME [GAME...]     (ROUNDS, default 40, of RUNS, default 5)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${ROUNDS:-40}
runs=${RUNS:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/plain.cpp" <<'CPP'
#include <iostream>
#include <string>
int main() {
  std::cout << "Enter your name: " << std::endl;
  std::string line;
  std::getline(std::cin, line);
}
CPP
g++ -std=c++20 -O2 "$work/plain.cpp" -o "$work/plain"
g++ -std=c++20 -O2 tools/first_output.cpp -o "$work/first_output"
# hyperfine gives every command an empty input: a bare command is one whose input is closed.
args=(-n "plain, input closed" "$work/plain")
for game in "$@"; do args+=(-n "$game, input closed" "$game"); done
args+=(-n "plain, first prompt" "$work/first_output $work/plain")
for game in "$@"; do args+=(-n "$game, first prompt" "$work/first_output $game"); done
for driver in "" dummy; do
  for round in $(seq "$rounds"); do
    SDL_AUDIODRIVER=$driver hyperfine -N --warmup 1 --runs "$runs" --style none \
      --export-json "$work/round-$round.json" "${args[@]}" >/dev/null 2>&1
  done
  echo "== SDL_AUDIODRIVER='$driver': $rounds rounds of $runs runs each"
  python3 - "$work"/round-*.json <<'PY'
import json, statistics, sys
times = {}
for file in sys.argv[1:]:
    for r in json.load(open(file))["results"]:
        times.setdefault(r["command"], []).extend(r["times"])
base = {}
for command, values in times.items():
    median = statistics.median(values) * 1000
    kind = command.split(", ")[-1]
    base.setdefault(kind, median)
    print(f"{command:<48} median {median:7.3f} ms  ratio {median / base[kind]:5.2f}  ({len(values)} runs)")
PY
  rm -f "$work"/round-*.json
done
