// Ein Verstoß zur Probe: die Logik fragt nicht selbst.
void f() { dialoge().piep(Piepton::Stern); }
