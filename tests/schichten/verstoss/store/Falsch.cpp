// Ein Verstoß zur Probe: der Speicher darf die Sitzung nicht kennen.
#include "config/Sitzung.h"
#include "store/Tagebuch.h"
