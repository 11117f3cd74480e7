// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/settings/Settings.h"

namespace Settings {

namespace {

// In the order of Id.
constexpr Row kTable[] = {
    {TrayActive, "RxTrayIcon_Active", Form::Dword, "0"},
    {X, "x", Form::Dword, "30"},
    {Y, "y", Form::Dword, "30"},
    {Width, "width", Form::Dword, "230"},
    {Height, "height", Form::Dword, "430"},
    {SampleLines, "memSample_Lines", Form::Lines, ""},
    {AlphaAll, "pitAlphaAll_Checked", Form::Boolean, "False"},
    {AlphaLower, "pitAlphaLower_Checked", Form::Boolean, "False"},
    {AlphaUpper, "pitAlphaUpper_Checked", Form::Boolean, "False"},
    {CustomText, "pitCustom_Checked", Form::Boolean, "False"},
    {Mixed, "pitMixed_Checked", Form::Boolean, "True"},
    {Numbers, "pitNumbers_Checked", Form::Boolean, "False"},
    {SampleHeight, "pnlSample_Height", Form::Integer, "85"},
    {Bold, "tbbBold_Down", Form::Boolean, "False"},
    {Italic, "tbbItalic_Down", Form::Boolean, "False"},
    {Underline, "tbbUnderline_Down", Form::Boolean, "False"},
    {Roller, "WinRoller_Roller", Form::Boolean, "False"},
    {CharPosition, "scbChar_Position", Form::Integer, "65"},
    {CharSize, "scbCharSize_Position", Form::Integer, "72"},
    {SampleHorizScroll, "ckbSampleHorizScroll_Checked", Form::Boolean, "True"},
    {TopMost, "ckbTopMost_Checked", Form::Boolean, "True"},
    {Tray, "ckbTray_Checked", Form::Boolean, "True"},
    {Statusbar, "ckbStatusbar_Checked", Form::Boolean, "True"},
    {EnableAbout, "ckbEnableAbout_Checked", Form::Boolean, "True"},
    {SelectorSize, "cmbSelectorSize_Text", Form::String, "14"},
    {SampleSize, "cmbSampleSize_Text", Form::String, "24"},
    {SampleColor, "colbtnSampletext_Color", Form::Colour, "0"},
    {StandardFont, "robStandard_Checked", Form::Boolean, "False"},
    {OwnFont, "robCustom_Checked", Form::Boolean, "True"},
    {ListNames, "robListNames_Checked", Form::Boolean, "True"},
    {ListSample, "robListSample_Checked", Form::Boolean, "False"},
    {Favourites, "Favourites", Form::Names, "[]"},
};

// Runs at compile time. row(), valueName() and fallbackText() use an Id as the index into kTable,
// so a row out of place would hand back another setting's name and default; with this check the
// build stops instead. X, for example, is 1 and must stand in kTable[1].
constexpr bool inIdOrder()
{
    for (int i = 0; i < int(std::size(kTable)); ++i) {
        if (kTable[i].id != Id(i))
            return false;
    }
    return true;
}
static_assert(inIdOrder(), "the table's rows stand in the order of Id");

} // namespace

// The reference is into the constant table, so it stays valid for the whole run. The index is not
// checked: id must be one of the enumerators.
const Row &row(Id id)
{
    return kTable[id];
}

QList<Id> controlStates()
{
    QList<Id> ids;
    for (const Row &r : kTable) {
        // The choice goes by form alone, so a new row joins the list or stays out through its
        // form. Now the five Dword rows and Favourites drop out and 26 of the 32 remain, in table
        // order.
        if (r.form != Form::Dword && r.form != Form::Names)
            ids.append(r.id);
    }
    return ids;
}

QString valueName(Id id)
{
    return QString::fromLatin1(kTable[id].valueName);
}

QString fallbackText(Id id)
{
    return QString::fromLatin1(kTable[id].initial);
}

// Meant for rows whose default is a decimal number: "85" gives 85, and so does the String row
// SelectorSize with "14" give 14. toInt() returns 0 for other text, so "True", "[]" and the empty
// default of SampleLines all come out as 0.
int fallback(Id id)
{
    return fallbackText(id).toInt();
}

} // namespace Settings
