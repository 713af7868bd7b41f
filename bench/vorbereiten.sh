# Gemeinsamer Anfang der Messskripte; wird mit ". vorbereiten.sh ZIEL..." eingelesen.
#   $1: BAUORDNER, ein Release-Bau (Vorgabe build-release; wird angelegt, wenn ein Ziel fehlt)
#   $2: KARNELIO-ORDNER (Vorgabe /tmp/karnelio-bench; 30000 Tage, mit make-diary.py erzeugt,
#       wenn er fehlt)
# Setzt quelle, bau und ordner und baut die in ZIELE genannten Programme.
quelle=$(cd "$(dirname "$0")/.." && pwd)
bau=${1:-$quelle/build-release}
ordner=${2:-/tmp/karnelio-bench}
werkzeug=${MAKE_DIARY:-$quelle/../shared/tools/make-diary.py}

fehlt=0
for ziel in $ZIELE; do
    [ -x "$bau/bin/$ziel" ] || fehlt=1
done
if [ "$fehlt" = 1 ]; then
    cmake -S "$quelle" -B "$bau" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
    cmake --build "$bau" --target $ZIELE -j1
fi
if [ ! -d "$ordner" ]; then
    python3 "$werkzeug" "$ordner" --days 30000
fi
