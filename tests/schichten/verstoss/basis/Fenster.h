// Ein Verstoß zur Probe: Grunddienste ohne Fenster.
#include <QWidget>
