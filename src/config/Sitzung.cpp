#include "config/Sitzung.h"

namespace Karnelio {

namespace {
Sitzung& einzige()
{
    static Sitzung s;
    return s;
}
} // namespace

Sitzung& sitzung()
{
    return einzige();
}

void SetzeSitzungZurueck()
{
    einzige() = Sitzung{};
}

} // namespace Karnelio
