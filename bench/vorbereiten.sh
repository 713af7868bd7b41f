# Gemeinsamer Anfang der Messskripte; wird mit ". vorbereiten.sh ZIEL..." eingelesen.
#   $1: BAUORDNER, ein Release-Bau (Vorgabe build-release; wird angelegt, wenn ein Ziel fehlt)
#   $2: KARNELIO-ORDNER (Vorgabe: ein neuer Ordner von mktemp -d, am Ende entfernt; fehlt ein
#       genannter Ordner, wird er angelegt): 30000 Tage von werkzeuge/tagebuch_erzeugen.py
#       oder vom Programm in ERZEUGER
# Setzt quelle, bau, ordner und wegraeumen (leer, wenn ein Ordner genannt ist) und baut die in ZIELE genannten Programme.
quelle=$(cd "$(dirname "$0")/.." && pwd)
bau=${1:-$quelle/build-release}
wegraeumen=""
if [ -n "${2:-}" ]; then
    ordner=$2
else
    ordner=$(mktemp -d)/karnelio
    wegraeumen=$(dirname "$ordner")   # wer selbst eine Falle für EXIT setzt, räumt auch ihn weg
    trap 'rm -rf "$wegraeumen"' EXIT
fi

fehlt=0
for ziel in $ZIELE; do
    [ -x "$bau/bin/$ziel" ] || fehlt=1
done
if [ "$fehlt" = 1 ]; then
    cmake -S "$quelle" -B "$bau" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
    cmake --build "$bau" --target $ZIELE -j1
fi
if [ ! -d "$ordner" ]; then
    # ERZEUGER: ein anderes Programm für das Probe-Karnelio (bekommt den Ordner als Angabe).
    if [ -n "${ERZEUGER:-}" ]; then
        $ERZEUGER "$ordner"
    else
        python3 "$quelle/werkzeuge/tagebuch_erzeugen.py" "$ordner" --tage 30000 --ab 01.01.1950
    fi
fi
