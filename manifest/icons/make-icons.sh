#!/usr/bin/env bash
# Draws the product icon (a ring with a tail on a rounded teal tile) and writes every size the
# program and its packaging use. Run by hand when the artwork changes; the results are committed.
set -euo pipefail
cd "$(dirname "$0")"
convert -size 256x256 xc:none \
  -fill '#0f766e' -draw 'roundrectangle 8,8 247,247 44,44' \
  -fill none -stroke white -strokewidth 26 -draw 'circle 124,120 124,56' \
  -stroke white -strokewidth 28 -draw 'line 150,150 200,204' \
  -depth 8 PNG32:icon.png
convert icon.png -resize 32x32 PNG32:32x32.png
convert icon.png -resize 128x128 PNG32:128x128.png
convert icon.png -resize 256x256 PNG32:128x128@2x.png
convert icon.png -define icon:auto-resize=256,128,48,32,16 icon.ico
png2icns icon.icns icon.png 2>/dev/null || convert icon.png icon.icns 2>/dev/null || cp icon.png icon.icns
