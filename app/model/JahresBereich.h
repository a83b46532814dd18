#pragma once

// A range read from a year-plan block: `anzahl` entries from `erster` on
// within 0 .. grenze - 1; an empty range may start at -1 (unused record).
inline bool BereichPasst(int erster, int anzahl, int grenze)
{
    if (anzahl < 0 || anzahl > grenze)
        return false;
    if (anzahl == 0)
        return erster >= -1 && erster < grenze;
    return erster >= 0 && erster <= grenze - anzahl;
}
