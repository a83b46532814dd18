#pragma once

#include "TimeValue.h"
#include "Uhrzeit.h"

// The six time definitions: night-work begin and end, weekend begin and end
// (day index, 0 = Friday, and time of day). Times are values of 1 January
// 2001; only hour and minute count.
class CZeitdefinition
{
public:
    CTimeValue m_NachtBeginn;
    CTimeValue m_NachtEnde;
    int m_nWochenendeBeginnTag = 0;
    CTimeValue m_WochenendeBeginn;
    int m_nWochenendeEndeTag = 0;
    CTimeValue m_WochenendeEnde;

    CUhrzeit GetNachtBeginnUhrzeit() const { return Uhrzeit(m_NachtBeginn); }
    CUhrzeit GetNachtEndeUhrzeit() const { return Uhrzeit(m_NachtEnde); }
    CUhrzeit GetWochenendeBeginnUhrzeit() const { return Uhrzeit(m_WochenendeBeginn); }
    CUhrzeit GetWochenendeEndeUhrzeit() const { return Uhrzeit(m_WochenendeEnde); }
    int GetWochenendeBeginnTag() const { return m_nWochenendeBeginnTag; }
    int GetWochenendeEndeTag() const { return m_nWochenendeEndeTag; }

private:
    static CUhrzeit Uhrzeit(const CTimeValue& t) { return CUhrzeit{t.GetHour(), t.GetMinute()}; }
};
