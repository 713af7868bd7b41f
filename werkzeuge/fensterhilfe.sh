# Gemeinsame Teile der Prüfskripte unter Xvfb; wird mit ". fensterhilfe.sh" eingelesen.
# Legt den eigenen temporären Ordner $wurzel an und räumt am Ende auf (Programm $pid, Xvfb $xpid,
# $wurzel); ein Skript mit mehr zum Aufräumen ruft aufraeumen aus seiner eigenen Falle.
wurzel=$(mktemp -d)
pid=
xpid=
aufraeumen() {
    [ -n "$pid" ] && { kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; }
    [ -n "$xpid" ] && kill "$xpid" 2>/dev/null
    rm -rf "$wurzel"
}
trap aufraeumen EXIT
export LANG=de_DE.UTF-8
fehler=0
ok() { echo "ok    $*"; }
falsch() { echo "FEHLT $*"; fehler=$((fehler + 1)); }

# Eigener Xvfb der Größe $1 ("1280x800") auf einer zufälligen Nummer (ANZEIGE=:NR wählt sie
# selbst); setzt DISPLAY und xpid und wartet, bis er antwortet. Startet er nicht: Ende mit 2.
starteXvfb() {
    export DISPLAY=${ANZEIGE:-:$((90 + RANDOM % 100))}
    Xvfb "$DISPLAY" -screen 0 "$1"x24 -nolisten tcp -noreset >/dev/null 2>&1 &
    xpid=$!
    for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && return 0; sleep 0.1; done
    echo "Xvfb startet nicht" >&2
    exit 2
}
# Ist ein Fenster mit diesem Titel (Muster) sichtbar?
sichtbar() { [ -n "$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)" ]; }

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
