#!/bin/sh
# Misst die Kennwortänderung eines Karnelios mit 30000 Tagen gegen cp -r derselben Dateien.
#   bench/kennwort.sh [BAUORDNER] [KARNELIO-ORDNER]
# BAUORDNER: ein Release-Bau (Vorgabe build-release; wird angelegt, wenn er fehlt).
# KARNELIO-ORDNER: Vorgabe /tmp/karnelio-bench (wird mit make-diary.py erzeugt, wenn er fehlt).
set -eu
quelle=$(cd "$(dirname "$0")/.." && pwd)
bau=${1:-$quelle/build-release}
ordner=${2:-/tmp/karnelio-bench}
werkzeug=${MAKE_DIARY:-$quelle/../shared/tools/make-diary.py}

if [ ! -x "$bau/bin/bench_kennwort" ]; then
    cmake -S "$quelle" -B "$bau" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
    cmake --build "$bau" --target bench_kennwort -j1
fi
if [ ! -d "$ordner" ]; then
    python3 "$werkzeug" "$ordner" --days 30000
fi

"$bau/bin/bench_kennwort" "$ordner" --runden "${RUNDEN:-3}"
