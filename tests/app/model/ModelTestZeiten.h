#pragma once

#include "Zeitdefinition.h"

// Time definitions for tests: the configuration defaults (night 22:00-06:00,
// weekend Saturday 00:00 to Monday 00:00) and setters by hour and minute.
inline CTimeValue TestUhrzeit(int stunde, int minute) { return CTimeValue::FromLocal(2001, 1, 1, stunde, minute); }

inline void SetzeNacht(CZeitdefinition& z, int bh, int bm, int eh, int em)
{
    z.m_NachtBeginn = TestUhrzeit(bh, bm);
    z.m_NachtEnde = TestUhrzeit(eh, em);
}

inline void SetzeWochenende(CZeitdefinition& z, int beginnTag, int bh, int bm, int endeTag, int eh, int em)
{
    z.m_nWochenendeBeginnTag = beginnTag;
    z.m_WochenendeBeginn = TestUhrzeit(bh, bm);
    z.m_nWochenendeEndeTag = endeTag;
    z.m_WochenendeEnde = TestUhrzeit(eh, em);
}

inline CZeitdefinition Standardzeiten()
{
    CZeitdefinition z;
    SetzeNacht(z, 22, 0, 6, 0);
    SetzeWochenende(z, 1, 0, 0, 3, 0, 0);
    return z;
}
