#!/usr/bin/env bash
# Renders the icon's PNG sizes from weekly-fortune.svg (Debian: librsvg2-bin).
# Run after changing the drawing; the PNGs are committed so that a build
# needs no renderer. The SVG itself is installed as the scalable size.
set -euo pipefail
cd "$(dirname "$0")"
for s in 16 22 24 32 48 64 128 256 512; do
  mkdir -p "hicolor/${s}x${s}/apps"
  rsvg-convert -w "$s" -h "$s" weekly-fortune.svg -o "hicolor/${s}x${s}/apps/weekly-fortune.png"
done
