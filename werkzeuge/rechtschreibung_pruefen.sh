#!/bin/bash
# Prüft Rechtschreibmarken, Sonderzeichen und Tip des Tages in einem echten Fenster (Xvfb,
# xdotool) bei 1280×800 und 800×600: beim Start erscheint der Tip; im Tagestext ist "Kalendar"
# rot unterwellt; die Kontextmenütaste zeigt die Vorschläge, der erste ("Kalender") ersetzt das
# Wort; Bearbeiten → Einfügen → Sonderzeichen sammelt mit Leer- und Eingabetaste "©©" und fügt es
# ein; Hilfe → Tips zeigt einen Tip. Bildschirmfotos kommen nach ZIEL (Vorgabe
# /tmp/karnelio-bilder).
#   bash werkzeuge/rechtschreibung_pruefen.sh [Pfad zu karnelio] [ZIEL]
set -u
programm=$(readlink -f "${1:-$(dirname "$0")/../build/bin/karnelio}")
ziel=${2:-/tmp/karnelio-bilder}
mkdir -p "$ziel"
. "$(dirname "$0")/fensterhilfe.sh"
zumHauptfenster() { xdotool mousemove --window "$haupt" 400 400 click 1; sleep 0.3; }
heute=$(date +%Y%m%d)

for groesse in 1280x800 800x600; do
    starteXvfb "$groesse"
    neueOrdner
    printf 'Tagebuch\r\n' >"$KARNELIO_ORDNER/Info.Txt"
    printf '[Karnelio]\r\nTitelAus=1\r\nAutoTip=1\r\n' >"$KARNELIO_WINDIR/MERIDAX.INI"
    mkdir -p "$KARNELIO_ORDNER/${heute:0:4}"
    printf 'Heute war der Kalendar voll.\r\nDas Fahrad steht im Gartenhaus, siehe www.beispiel.de und {Rei}.' \
        >"$KARNELIO_ORDNER/${heute:0:4}/$heute.TXT"
    starte
    # Der Tip beim Start.
    if w=$(warteAuf "^Willkommen"); then
        ok "$groesse: Tip des Tages beim Start"
        sleep 0.5; import -window root "$ziel/tip-start-$groesse.png"
        xdotool windowfocus --sync "$w" 2>/dev/null; xdotool key Escape; sleep 0.5
        sichtbar "^Willkommen" && falsch "$groesse: Tip bleibt offen" || ok "$groesse: Escape schließt den Tip"
    else
        falsch "$groesse: kein Tip beim Start"
    fi
    haupt=$(warteAuf "Tagebuch") || { falsch "$groesse: Hauptfenster"; kill "$xpid"; continue; }
    zumHauptfenster
    sleep 3   # das Wörterbuch lädt im Hintergrund
    import -window root "$ziel/rechtschreibung-$groesse.png"
    # Cursor in "Kalendar", Kontextmenütaste, erster Vorschlag.
    xdotool key ctrl+Home; for _ in $(seq 16); do xdotool key Right; done
    xdotool key Menu; sleep 0.7
    import -window root "$ziel/kontextmenue-$groesse.png"
    xdotool key Down Return; sleep 0.5
    # Bearbeiten → Einfügen → Sonderzeichen: Leertaste und Eingabetaste hängen "©" an, Alt+E fügt ein.
    xdotool key ctrl+End alt+b; sleep 0.3; xdotool key e; sleep 0.3; xdotool key s
    if w=$(warteAuf "^Sonderzeichen"); then
        ok "$groesse: Sonderzeichen geöffnet"
        xdotool key space Return; sleep 0.3
        import -window root "$ziel/sonderzeichen-$groesse.png"
        xdotool key alt+e; sleep 0.5
        sichtbar "^Sonderzeichen" && falsch "$groesse: Sonderzeichen bleibt offen"
    else
        falsch "$groesse: Sonderzeichen nicht geöffnet"
    fi
    zumHauptfenster
    xdotool key alt+h; sleep 0.3; xdotool key t
    if w=$(warteAuf "^Willkommen"); then
        ok "$groesse: Hilfe → Tips"
        xdotool key alt+n; sleep 0.5
        import -window root "$ziel/tip-menue-$groesse.png"
        xdotool key Escape; sleep 0.5
    else
        falsch "$groesse: Hilfe → Tips"
    fi
    zumHauptfenster
    xdotool key F12
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
    if kill -0 "$pid" 2>/dev/null; then
        import -window root "$ziel/ende-$groesse.png"
        falsch "$groesse: F12 beendet nicht"
        kill "$pid"
    fi
    wait "$pid" 2>/dev/null; pid=
    tag=$(iconv -f cp1252 -t utf-8 "$KARNELIO_ORDNER/${heute:0:4}/$heute.TXT" 2>/dev/null)
    case "$tag" in *"der Kalender voll"*) ok "$groesse: Vorschlag Kalender übernommen und gesichert" ;;
                   *) falsch "$groesse: Tag ohne Kalender: $tag" ;; esac
    case "$tag" in *"©©"*) ok "$groesse: ©© eingefügt" ;; *) falsch "$groesse: Tag ohne ©©: $tag" ;; esac
    kill "$xpid" 2>/dev/null; wait "$xpid" 2>/dev/null; xpid=
done
echo "Bilder in $ziel"
exit $((fehler > 0))
