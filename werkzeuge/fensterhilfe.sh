# Gemeinsame Teile der Prüfskripte unter Xvfb; wird mit ". fensterhilfe.sh" eingelesen.
# Erwartet $wurzel (eigener temporärer Ordner) und setzt pid beim Start des Programms.
fehler=0
ok() { echo "ok    $*"; }
falsch() { echo "FEHLT $*"; fehler=$((fehler + 1)); }

# Leere, eigene Programm- und Einstellungsordner.
neueOrdner() {
    rm -rf "$wurzel/programm" "$wurzel/windows"
    export KARNELIO_ORDNER=$wurzel/programm KARNELIO_WINDIR=$wurzel/windows
    mkdir -p "$KARNELIO_ORDNER" "$KARNELIO_WINDIR"
}
starte() {
    "$programm" >"$wurzel/ausgabe.txt" 2>&1 &
    pid=$!
}
# Wartet auf ein sichtbares Fenster (Titel als Muster), höchstens 30 Sekunden; gibt seine
# Kennung aus. Endet das Programm vorher, sofort mit 1.
warteAuf() {
    local w
    for _ in $(seq 150); do
        w=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)
        [ -n "$w" ] && { echo "$w"; return 0; }
        kill -0 "$pid" 2>/dev/null || return 1
        sleep 0.2
    done
    return 1
}
