#!/bin/sh
# Misst die Kennwortänderung eines Karnelios mit 30000 Tagen gegen cp -r derselben Dateien.
#   bench/kennwort.sh [BAUORDNER] [KARNELIO-ORDNER]
# BAUORDNER: ein Release-Bau (Vorgabe build-release; wird angelegt, wenn er fehlt).
# KARNELIO-ORDNER: Vorgabe ein neuer Ordner (mktemp -d) mit 30000 Tagen, siehe vorbereiten.sh.
set -eu
ZIELE="bench_kennwort"
. "$(dirname "$0")/vorbereiten.sh"

"$bau/bin/bench_kennwort" "$ordner" --runden "${RUNDEN:-3}"
