#!/usr/bin/env bash
# Makes the README's animations: each shape turning, as a small looping GIF in docs/, from frames
# that vornix-render draws natively (no Wine, no display).
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/common.sh"

usage="Usage: scripts/animations.sh
Renders each shape turning with vornix-render (native build, no Wine or display) and rewrites
the looping GIFs docs/turning-*.gif and docs/section-cube.gif, the pictures of the other looks,
docs/looks-*.png, and of three uniform polytopes, docs/uniform-*.png, which are tracked files.
About a minute after the native build. VORNIX_BUILD names another build folder."
script_help "$usage" "$@"
[ $# -eq 0 ] || bad_usage "$usage" "unknown argument: $1"
cd "$root"
bash scripts/setup.sh

build_preset native --target vornix-render >/dev/null
render=$build/native/tools/render/vornix-render
frames=$(mktemp -d)
trap 'rm -rf "$frames"' EXIT

# 120 frames, every third tick of 360 (one full turn at the default speed), shown 60 ms each: the
# speed the saver itself turns at.
size=240x180
step=3
ticks=360
for shape in cube brick simplex 16-cell 24-cell 600-cell 120-cell; do
  rm -f "$frames"/*.png
  "$render" --shape "$shape" --size "$size" --ticks "$ticks" --write "1-$ticks:$step" --out "$frames" >/dev/null
  convert -delay $((2 * step)) -loop 0 "$frames"/frame-*.png +dither -colors 64 -layers Optimize \
    "docs/turning-$shape.gif"
done

# The other looks, each two shapes side by side at the same tick.
look() {
  local name=$1 first=$2 second=$3
  shift 3
  for shape in "$first" "$second"; do
    rm -f "$frames"/*.png
    "$render" --shape "$shape" --size 320x240 --ticks 90 --write 90 --out "$frames" "$@" >/dev/null
    mv "$frames/frame-00090.png" "$frames/$shape.look"
  done
  convert "$frames/$first.look" "$frames/$second.look" +append "docs/looks-$name.png"
}
look see-through cube 24-cell --transparent
look depth-colours 120-cell 24-cell --colours depth --wireframe
look smooth-lines 24-cell 120-cell --wireframe --smooth
look red-cyan cube 24-cell --stereo red-cyan --smooth
look section cube 24-cell --section --section-frame
look stereographic 120-cell 24-cell --stereographic --wireframe --colours depth

# The Hypercube's cross-section sweeping through it and back over one full turn.
rm -f "$frames"/*.png
"$render" --shape cube --section --section-frame --size "$size" --ticks "$ticks" --write "1-$ticks:$step" --out "$frames" >/dev/null
convert -delay $((2 * step)) -loop 0 "$frames"/frame-*.png +dither -colors 64 -layers Optimize docs/section-cube.gif

# Three of the uniform polytopes, each at one tick.
uniform() {
  local shape=$1
  shift
  rm -f "$frames"/*.png
  "$render" --shape "$shape" --size 320x240 --ticks 40 --write 40 --out "$frames" "$@" >/dev/null
  mv "$frames/frame-00040.png" "docs/uniform-$shape.png"
}
uniform truncated-tesseract --wireframe
uniform grand-antiprism
uniform cantellated-24-cell
ls -l docs/turning-*.gif docs/section-*.gif docs/looks-*.png docs/uniform-*.png
