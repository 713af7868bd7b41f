// Ein Verstoß zur Probe: der Speicher darf die Sitzung nicht kennen.
#include "store/Tagebuch.h"
#include "config/Sitzung.h"
