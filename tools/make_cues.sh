#!/usr/bin/env bash
# shellcheck disable=SC2046
# Synthesises the game's sound cues, data/1.wav to data/27.wav, from nothing but sox's
# generators and filters. The results are committed, so only someone changing a cue needs sox.
#
#   tools/make_cues.sh            # writes data/
#   tools/make_cues.sh OUT_DIR    # writes elsewhere, e.g. to compare two runs
#
# Every sox call runs with -R so noise and dither are seeded the same way each time: two runs
# give byte-identical files.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:-$root/data}"
mkdir -p "$out"
command -v sox >/dev/null || { echo "make_cues: sox is missing (apt-get install -y sox)" >&2; exit 1; }

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

readonly RATE=22050

# Parts are kept as 32-bit float so that mixing and filtering never clip before the final gain.
FLOAT=(-r "$RATE" -c 1 -b 32 -e floating-point)

# gen NAME synth ... [effects]: a new part from the generators. Sox works in fixed point
# inside a chain and synth writes at full scale, so the part drops 15 dB before its first
# effect: filters overshoot on noise and would clip there otherwise.
gen() {
  local name=$1 args=() guarded=0
  shift
  for a in "$@"; do
    if ((!guarded)) && [[ $a =~ ^(lowpass|highpass|bandpass|flanger|tremolo|fade|reverb|echo)$ ]]; then
      args+=(gain -15)
      guarded=1
    fi
    args+=("$a")
  done
  ((guarded)) || args+=(gain -15)
  sox -R -n "${FLOAT[@]}" "$tmp/$name.wav" "${args[@]}"
}

# fx IN OUT effects...: a part run through effects.
fx() {
  local in=$1 to=$2
  shift 2
  sox -R "$tmp/$in.wav" "${FLOAT[@]}" "$tmp/$to.wav" "$@"
}

# at OUT PART SECONDS [VOLUME] PART SECONDS [VOLUME] ...: parts laid over each other, each
# starting at its own offset. Volumes are linear; the sum is never scaled down behind our back.
at() {
  local to=$1
  shift
  local inputs=() i=0
  while (($#)); do
    local part=$1 start=$2 vol=1
    shift 2
    if (($#)) && [[ $1 =~ ^[0-9.]+$ ]]; then
      vol=$1
      shift
    fi
    sox -R "$tmp/$part.wav" "${FLOAT[@]}" "$tmp/at_${to}_$i.wav" pad "$start"
    inputs+=(-v "$vol" "$tmp/at_${to}_$i.wav")
    i=$((i + 1))
  done
  if ((i == 1)); then
    sox -R "${inputs[@]}" "${FLOAT[@]}" "$tmp/$to.wav"
  else
    sox -R -m "${inputs[@]}" "${FLOAT[@]}" "$tmp/$to.wav"
  fi
}

# cat_parts OUT PART PART ...: parts one after the other.
cat_parts() {
  local to=$1
  shift
  local inputs=()
  for p in "$@"; do inputs+=("$tmp/$p.wav"); done
  sox -R "${inputs[@]}" "${FLOAT[@]}" "$tmp/$to.wav"
}

# finish N PART: the cue file. Short fades keep the first and last samples at zero so the
# player never clicks; the peak sits at -3 dBFS so no cue is louder than another or clips.
# wavpcm keeps the header to the plain 44-byte PCM form.
finish() {
  local n=$1 part=$2
  sox -R -D "$tmp/$part.wav" -r "$RATE" -c 1 -b 16 -e signed-integer -t wavpcm "$out/$n.wav" \
    fade h 0.004 0 0.012 gain -n -3
}

# dec LEN [N]: a percussive decay over a part of LEN seconds. N linear fades stacked give a
# curve that drops fast and then tails off, like something struck. Its output is meant to split
# into effect arguments, hence the unquoted $(dec ...) below (shellcheck SC2046 is off for it).
dec() {
  local len=$1 n=${2:-2} r=()
  for ((k = 0; k < n; k++)); do r+=(fade t 0.001 0 "$len"); done
  printf '%s\n' "${r[@]}"
}

# ---------------------------------------------------------------------------------------------
# 1: the opening. A reedy minor climb that ends in a wobbly, deflating slide: spooky, but with
# a wink.
gen o1 synth 0.24 square D4 lowpass 1400 fade h 0.01 0 0.04
gen o2 synth 0.24 square F4 lowpass 1400 fade h 0.01 0 0.04
gen o3 synth 0.24 square A4 lowpass 1400 fade h 0.01 0 0.04
gen o4 synth 0.5 square A4-Eb4 lowpass 1200 tremolo 7 70 fade h 0.01 0 0.2
gen o5 synth 0.5 sine D3 synth 0.5 sine mix A3 fade h 0.05 0 0.25
cat_parts o_tune o1 o2 o3 o4
at o_all o_tune 0 1 o5 0.72 0.5
fx o_all o_rev gain -6 pad 0 0.08 reverb 45 50 60
finish 1 o_rev

# 2: footsteps on moving forward. Two soft heel-and-toe thumps, the second a touch lower.
gen s1 synth 0.09 brownnoise lowpass 380 $(dec 0.09 2)
gen s1t synth 0.03 pinknoise highpass 1200 lowpass 3000 $(dec 0.03 2)
gen s2 synth 0.1 brownnoise lowpass 320 $(dec 0.1 2)
gen s2t synth 0.03 pinknoise highpass 1000 lowpass 2600 $(dec 0.03 2)
at step s1 0 1 s1t 0.035 0.25 s2 0.22 0.9 s2t 0.26 0.22
fx step step_out pad 0 0.05
finish 2 step_out

# 3: smoking. A crackling drag, a short hold, then a long breathy exhale.
gen drag synth 0.42 pinknoise highpass 900 lowpass 3500 fade q 0.15 0 0.08
gen crackle synth 0.42 whitenoise highpass 2500 synth 0.42 square amod 23 10 fade t 0.1 0 0.1
gen exhale synth 0.7 whitenoise lowpass 1600 highpass 250 fade q 0.06 0 0.55
at smoke drag 0 0.6 crackle 0 0.12 exhale 0.5 1
finish 3 smoke

# 4: the torch. A flame catching: a breathy rising whoosh over a low fwoomp.
gen wh synth 0.6 pinknoise highpass 300 lowpass 2500 flanger 2 3 0 70 1.5 sine 25 lin \
  fade q 0.12 0 0.4
gen fwoomp synth 0.4 sine 95-45 fade h 0.04 0 0.3
at torch wh 0 1 fwoomp 0.05 0.5
finish 4 torch

# 5: the rifle shot. A sharp crack, a deep body and a short slap back from the walls. It holds
# the fight while it sounds, so it stays short.
gen rcrack synth 0.2 whitenoise lowpass 5000 $(dec 0.2 3)
gen rbody synth 0.22 sine 110-38 $(dec 0.22 2)
gen rrumble synth 0.28 brownnoise lowpass 500 $(dec 0.28 2)
at rifle rcrack 0 1 rbody 0 0.8 rrumble 0 0.7
fx rifle rifle_echo pad 0 0.06 echo 0.8 0.6 55 0.3 trim 0 0.32
finish 5 rifle_echo

# 6: the map. Paper being unfolded: a run of dry, uneven crinkles.
i=0
for spec in "0.05 1800" "0.04 2600" "0.06 1400" "0.035 3200" "0.05 2000" "0.07 1600"; do
  read -r len hp <<<"$spec"
  gen "m$i" synth "$len" whitenoise highpass "$hp" lowpass 7000 fade t 0.004 0 "$len"
  i=$((i + 1))
done
at map m0 0 0.8 m1 0.06 1 m2 0.13 0.7 m3 0.2 1 m4 0.27 0.8 m5 0.36 0.6
finish 6 map

# 7: the marker. A squeaky cap pulled off with a pop, then a quick scribble.
gen squeak synth 0.09 sine 1700-2500 tremolo 40 50 fade h 0.01 0 0.03
gen pop synth 0.02 sine 900-300 $(dec 0.02 2)
gen scrib synth 0.32 pinknoise bandpass 3000 1q synth 0.32 sine amod 14 30 fade t 0.02 0 0.06
at marker squeak 0 0.7 pop 0.09 1 scrib 0.16 0.9
finish 7 marker

# 8: coins. Three small clinks of bright, slightly out-of-tune metal.
clink() {
  local name=$1 f1=$2 f2=$3 f3=$4 len=$5
  gen "$name" synth "$len" sine "$f1" synth "$len" sine mix "$f2" synth "$len" sine mix "$f3" \
    $(dec "$len" 3)
}
clink c1 3150 4420 5960 0.22
clink c2 2870 4010 6230 0.25
clink c3 3380 4790 5710 0.3
at coins c1 0 1 c2 0.09 0.8 c3 0.2 0.9
finish 8 coins

# 9: the plane. A small propeller engine flying past: it swells, chops and drops in pitch.
gen plane synth 1.3 sawtooth 118-86 synth 1.3 sine amod 28 60 lowpass 900 highpass 60 \
  fade q 0.55 0 0.65
finish 9 plane

# 10: death. A sad, cartoonish trombone falling in three steps, the last one wobbling away. It
# holds the game, so it stays under a second.
gen d1 synth 0.17 sawtooth G3 lowpass 900 fade h 0.01 0 0.04
gen d2 synth 0.17 sawtooth F#3 lowpass 900 fade h 0.01 0 0.04
gen d3 synth 0.48 sawtooth F3-D3 lowpass 800 tremolo 6 60 fade h 0.01 0 0.25
cat_parts death d1 d2 d3
finish 10 death

# 11: the Killdozer. A chugging diesel that rolls into a crunch of breaking things.
gen engine synth 1.15 sawtooth 52 synth 1.15 square amod 16 70 lowpass 500 fade q 0.15 0 0.3
gen crunch1 synth 0.12 whitenoise lowpass 3500 $(dec 0.12 2)
gen crunch2 synth 0.15 brownnoise lowpass 1500 $(dec 0.15 2)
gen crunch3 synth 0.2 whitenoise bandpass 1200 1q $(dec 0.2 2)
at dozer engine 0 0.8 crunch1 0.6 1 crunch2 0.68 1 crunch3 0.78 0.9
finish 11 dozer

# 12: a kill. A perky two-note "got him" with a soft thud under it.
gen k1 synth 0.1 square E5 lowpass 2500 fade h 0.005 0 0.03
gen k2 synth 0.26 square A5 lowpass 2500 fade h 0.005 0 0.18
gen kthud synth 0.12 sine 140-50 $(dec 0.12 2)
cat_parts ktune k1 k2
at kill ktune 0 0.7 kthud 0 0.8
finish 12 kill

# 13: a blow. A meaty punch: a low thump and a short smack. It holds the fight, so it is brief.
gen pthump synth 0.16 sine 160-50 $(dec 0.16 2)
gen psmack synth 0.05 whitenoise lowpass 2200 $(dec 0.05 2)
at blow pthump 0 1 psmack 0 0.6
finish 13 blow

# 14: a pick-up. A bright upward bloop and a little confirming blip.
gen u1 synth 0.11 sine 600-1400 fade h 0.005 0 0.03
gen u2 synth 0.12 triangle 1760 $(dec 0.12 2)
cat_parts pickup u1 u2
finish 14 pickup

# 15: the lottery. A quick slot-machine arpeggio that lands on a ringing ding.
parts=()
i=0
for note in C5 E5 G5 C6 E6; do
  gen "l$i" synth 0.065 square "$note" lowpass 3500 fade t 0.003 0 0.015
  parts+=("l$i")
  i=$((i + 1))
done
gen ding synth 0.38 sine G6 synth 0.38 sine mix 3920 $(dec 0.38 2)
cat_parts lrun "${parts[@]}"
at lottery lrun 0 0.8 ding 0.33 0.7
finish 15 lottery

# 16: cash. The register's drawer clunks out, then the bell rings.
gen drawer1 synth 0.03 whitenoise bandpass 1500 2q $(dec 0.03 2)
gen drawer2 synth 0.06 brownnoise lowpass 700 $(dec 0.06 2)
gen bell synth 0.55 sine 2093 synth 0.55 sine mix 3352 synth 0.55 sine mix 5280 $(dec 0.55 2)
at cash drawer1 0 0.8 drawer2 0.05 1 bell 0.09 0.8
finish 16 cash

# 17: eating. Three crunchy bites.
bite() {
  local name=$1 len=$2 centre=$3
  gen "$name" synth "$len" whitenoise bandpass "$centre" 1.2q synth "$len" square amod 45 80 \
    $(dec "$len" 2)
}
bite b1 0.09 1800
bite b2 0.08 1500
bite b3 0.1 2100
at munch b1 0 1 b2 0.16 0.9 b3 0.33 1
finish 17 munch

# 18: a miss. An airy swish that cuts through nothing.
gen swish synth 0.24 pinknoise highpass 1200 lowpass 6000 flanger 0 2 0 50 4 sine 25 lin \
  fade q 0.09 0 0.14
finish 18 swish

# 19: loading a gun. A bright click and a heavier clack as the action closes.
gen click1 synth 0.02 whitenoise highpass 2500 $(dec 0.02 2)
gen ping1 synth 0.06 sine 3100 $(dec 0.06 3)
gen clack synth 0.04 whitenoise bandpass 1100 1.5q $(dec 0.04 2)
gen ring synth 0.14 sine 1650 synth 0.14 sine mix 2460 $(dec 0.14 3)
at reload click1 0 1 ping1 0 0.4 clack 0.14 1 ring 0.14 0.4
finish 19 reload

# 20: a blade. A quick airy slice with a thin metal ring. It holds the fight, so it is brief.
gen slice synth 0.14 whitenoise highpass 2800 fade q 0.05 0 0.08
gen shing synth 0.2 sine 4300-3900 synth 0.2 sine mix 6100 $(dec 0.2 2)
at blade slice 0 0.9 shing 0.06 0.5
finish 20 blade

# 21: training. A grunt of effort and the clank of a weight set down.
gen grunt synth 0.16 sawtooth 125-90 bandpass 650 1q fade h 0.02 0 0.06
gen gthud synth 0.1 sine 110-55 $(dec 0.1 2)
gen clank synth 0.32 sine 880 synth 0.32 sine mix 1530 synth 0.32 sine mix 2370 $(dec 0.32 3)
at training grunt 0 1 gthud 0.15 0.8 clank 0.15 0.55
finish 21 training

# 22: the silencer. A few tiny thread ticks as it screws on, then a firm seating click.
gen tick synth 0.012 whitenoise highpass 4000 $(dec 0.012 2)
gen seat synth 0.03 whitenoise bandpass 1800 2q $(dec 0.03 2)
gen seatping synth 0.08 sine 2650 $(dec 0.08 3)
at silencer tick 0 0.5 tick 0.055 0.55 tick 0.11 0.6 tick 0.165 0.65 seat 0.23 1 seatping 0.23 0.35
finish 22 silencer

# 23: the inventory. A zip pulled open, then a rummage through the bag.
gen zip synth 0.26 whitenoise bandpass 2400 1q synth 0.26 square amod 70 0 \
  fade t 0.02 0 0.04
gen rum1 synth 0.07 brownnoise lowpass 900 $(dec 0.07 2)
gen rum2 synth 0.06 pinknoise bandpass 1300 1q $(dec 0.06 2)
at inventory zip 0 0.8 rum1 0.3 1 rum2 0.38 0.7
finish 23 inventory

# 24: resting. A soft, low chime that breathes slowly away.
gen chime synth 1.2 sine G3 synth 1.2 sine mix D4 synth 1.2 sine mix B4 tremolo 3 25 \
  fade h 0.02 0 0.9
finish 24 chime

# 25: the explosion. A hard crack into a rolling boom. It holds the game, so it ends in time.
gen ecrack synth 0.12 whitenoise lowpass 6000 $(dec 0.12 3)
gen eroar synth 0.8 brownnoise lowpass 700 fade t 0.004 0 0.8 fade t 0 0 0.8
gen eboom synth 0.6 sine 70-28 $(dec 0.6 2)
at explosion ecrack 0 0.6 eroar 0 1 eboom 0 0.9
finish 25 explosion

# 26: the pistol shot. Snappier and brighter than the rifle, with a smaller body.
gen pcrack synth 0.12 whitenoise highpass 700 lowpass 6500 $(dec 0.12 3)
gen pbody synth 0.12 sine 190-70 $(dec 0.12 2)
at pistol pcrack 0 1 pbody 0 0.6
fx pistol pistol_echo pad 0 0.1 echo 0.8 0.5 40 0.25 trim 0 0.22
finish 26 pistol_echo

# 27: a blocked blow. A dull thud on a shield with a short clang. It holds the fight, so it is
# brief.
gen bthud synth 0.15 sine 115-70 $(dec 0.15 2)
gen bclang synth 0.26 sine 620 synth 0.26 sine mix 1047 synth 0.26 sine mix 1731 $(dec 0.26 3)
at blocked bthud 0 1 bclang 0.005 0.45
finish 27 blocked
