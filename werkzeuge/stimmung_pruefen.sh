#!/bin/bash
# Probiert den Stimmungsverlauf und die Einstellungen in einem echten Fenster (Xvfb, xdotool) aus,
# wie ein Benutzer: ein Karnelio mit einer Stimmung je Tag, "Wechseln, Stimmungsverlauf...",
# Zeitraum eintippen, Zeiger über die Kurve, Klick auf die Kurve (der Tag wird im Hauptfenster
# gezeigt und dort mit einem Merkwort gesichert); dann "Weiteres, Einstellungen...": Barometer
# aus und wieder an, eine andere Schrift, OK, jeweils ohne Neustart im Hauptfenster zu sehen.
# Bildschirmfotos bei 1280x800 und 800x600.
#   bash werkzeuge/stimmung_pruefen.sh [Pfad zu karnelio] [AUSGABEORDNER]
# Von Hand auszuführen (nicht Teil von ctest).
set -u
hier=$(dirname "$(readlink -f "$0")")
programm=$(readlink -f "${1:-$hier/../build/bin/karnelio}")
ziel=${2:-/tmp/karnelio-stimmung}
[ -x "$programm" ] || { echo "Programm fehlt: $programm" >&2; exit 2; }
mkdir -p "$ziel"
. "$hier/fensterhilfe.sh"
aktiviere() { xdotool windowactivate --sync "$1" 2>/dev/null; xdotool windowfocus --sync "$1"; sleep 0.3; }
foto() { import -window root "$ziel/$1-$groesse.png"; }

for groesse in 1280x800 800x600; do
    starteXvfb "$groesse"
    neueOrdner
    # 400 Tage bis heute, jeder mit einer Stimmung (Welle mit Rauschen, aus dem Datum berechnet).
    python3 "$hier/tagebuch_erzeugen.py" "$KARNELIO_ORDNER" --tage 400 --ab "$(date -d '-399 days' +%d.%m.%Y)" >/dev/null
    printf 'Tagebuch\r\n' >"$KARNELIO_ORDNER/Info.Txt"
    printf '[Karnelio]\r\nAutoTip=0\r\nTitelAus=1\r\nAutosave=0\r\n' >"$KARNELIO_WINDIR/MERIDAX.INI"
    python3 - "$KARNELIO_ORDNER" <<'PY'
import datetime, math, sys
heute = datetime.date.today()
with open(sys.argv[1] + "/Stimmung.Ini", "wb") as f:
    f.write(b"[Txt]\r\nBarometer=1\r\n")
    for i in range(400):
        if i % 9 == 4:
            continue   # einige Tage ohne Stimmung
        d = heute - datetime.timedelta(days=399 - i)
        w = round(6 * math.sin(i / 30) + ((i * 37) % 7) - 3)
        f.write(("%s=%d\r\n" % (d.strftime("%d.%m.%Y"), max(-10, min(10, w)))).encode())
PY
    starte
    if ! w=$(warteAuf '^Tagebuch'); then falsch "$groesse: Hauptfenster"; cat "$wurzel/ausgabe.txt"; exit 1; fi
    sleep 2; aktiviere "$w"; foto haupt

    # Wechseln, Stimmungsverlauf...
    xdotool key --clearmodifiers alt+w; sleep 0.5; foto menue_wechseln; xdotool key v
    if v=$(warteAuf '^Stimmungsverlauf$'); then
        ok "$groesse: Wechseln, Stimmungsverlauf öffnet das Fenster"
        sleep 1.5; foto verlauf_31tage
        # Ein Jahr eintippen (Alt+V: Von), Eingabetaste zeichnet neu.
        xdotool key --clearmodifiers alt+v ctrl+a; xdotool type "$(date -d '-1 year' +%d.%m.%Y)"; xdotool key Return
        sleep 1.5; foto verlauf_1jahr
        # Zeiger über die Mitte der Kurve, dann Klick.
        eval "$(xdotool getwindowgeometry --shell "$v")"
        xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)); sleep 0.3
        xdotool mousemove $((X + WIDTH / 2 + 3)) $((Y + HEIGHT / 2)); sleep 1.5
        foto verlauf_zeiger
        xdotool click 1; sleep 1.5
        foto nach_klick
        # Das Hauptfenster zeigt jetzt den geklickten Tag: ein Merkwort tippen und sichern (Tag >).
        aktiviere "$w"
        xdotool key --clearmodifiers ctrl+End; xdotool type " Klickprobe"; xdotool key F8; sleep 1
        treffer=$(grep -rl "Klickprobe" "$KARNELIO_ORDNER" | sed 's#.*/\([0-9]\{8\}\)\..*#\1#')
        if [ -n "$treffer" ] && [ "$(echo "$treffer" | wc -l)" = 1 ]; then
            ok "$groesse: Klick auf die Kurve zeigte den ${treffer:6:2}.${treffer:4:2}.${treffer:0:4} im Hauptfenster"
        else
            falsch "$groesse: Klick auf die Kurve ($treffer)"
        fi
        sichtbar '^Stimmungsverlauf$' && ok "$groesse: Stimmungsverlauf bleibt offen (nicht modal)"
        aktiviere "$v"; xdotool key Escape; sleep 0.5
        sichtbar '^Stimmungsverlauf$' && falsch "$groesse: Escape schließt nicht" || ok "$groesse: Escape schließt"
    else
        falsch "$groesse: Stimmungsverlauf"
    fi

    # Weiteres, Einstellungen...: Barometer aus, OK; dann wieder an und eine andere Schrift, OK.
    aktiviere "$w"
    xdotool key --clearmodifiers alt+e; sleep 0.5; xdotool key e
    if s=$(warteAuf '^Einstellungen$'); then
        sleep 0.5; foto einstellungen
        xdotool key --clearmodifiers alt+b; sleep 0.3; foto einstellungen_barometer_aus
        xdotool key Return; sleep 1
        sichtbar '^Einstellungen$' && falsch "$groesse: OK schließt nicht" || ok "$groesse: Barometer aus, OK"
        foto haupt_barometer_aus
    else
        falsch "$groesse: Einstellungen"
    fi
    aktiviere "$w"
    xdotool key --clearmodifiers alt+e; sleep 0.5; xdotool key e
    if s=$(warteAuf '^Einstellungen$'); then
        sleep 0.5
        xdotool key --clearmodifiers alt+b; sleep 0.3
        xdotool key --clearmodifiers alt+s
        if f=$(warteAuf '^Schrift$'); then
            sleep 0.5; foto schriftdialog
            xdotool key ctrl+a; xdotool type "DejaVu Serif"; sleep 0.5; xdotool key Return
            if c=$(warteAuf '^Farbe$'); then sleep 0.5; foto farbdialog; xdotool key Return; sleep 0.5; fi
            ok "$groesse: Schrift gewählt"
        else
            falsch "$groesse: Schriftdialog"
        fi
        aktiviere "$s"; xdotool key Return; sleep 1
        sichtbar '^Einstellungen$' && falsch "$groesse: OK schließt nicht" || ok "$groesse: Barometer an, Schrift, OK"
        foto haupt_barometer_schrift
    else
        falsch "$groesse: Einstellungen (zweites Mal)"
    fi

    # Beenden (F12): die Schrift steht in den Einstellungen.
    aktiviere "$w"; xdotool key F12
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
    kill -0 "$pid" 2>/dev/null && { falsch "$groesse: F12 beendet nicht"; kill "$pid"; }
    wait "$pid" 2>/dev/null; pid=
    grep -i "^Schrift=" "$KARNELIO_WINDIR/MERIDAX.INI" | sed "s/^/$groesse: /"
    grep -v propagateSize "$wurzel/ausgabe.txt" | head -10
    kill "$xpid" 2>/dev/null; wait "$xpid" 2>/dev/null; xpid=
done
echo "$fehler Fehler; Bilder in $ziel"
exit $((fehler > 0))
