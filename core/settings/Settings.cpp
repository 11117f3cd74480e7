#include "core/settings/Settings.h"

namespace Settings {

namespace {

// In the order of Id.
constexpr Row kTable[] = {
    {TrayActive, "RxTrayIcon_Active", Form::Dword, nullptr, nullptr, "0", false},
    {X, "x", Form::Dword, nullptr, nullptr, "30", false},
    {Y, "y", Form::Dword, nullptr, nullptr, "30", false},
    {Width, "width", Form::Dword, nullptr, nullptr, "230", false},
    {Height, "height", Form::Dword, nullptr, nullptr, "430", false},
    {SampleLines, "memSample_Lines", Form::Lines, "memSample", "plainText", "", false},
    {AlphaAll, "pitAlphaAll_Checked", Form::Boolean, "pitAlphaAll", "checked", "False", false},
    {AlphaLower, "pitAlphaLower_Checked", Form::Boolean, "pitAlphaLower", "checked", "False", false},
    {AlphaUpper, "pitAlphaUpper_Checked", Form::Boolean, "pitAlphaUpper", "checked", "False", false},
    {CustomText, "pitCustom_Checked", Form::Boolean, "pitCustom", "checked", "False", false},
    {Mixed, "pitMixed_Checked", Form::Boolean, "pitMixed", "checked", "True", false},
    {Numbers, "pitNumbers_Checked", Form::Boolean, "pitNumbers", "checked", "False", false},
    {SampleHeight, "pnlSample_Height", Form::Integer, "pnlSample", "fixedHeight", "85", false},
    {Bold, "tbbBold_Down", Form::Boolean, "tbbBold", "checked", "False", false},
    {Italic, "tbbItalic_Down", Form::Boolean, "tbbItalic", "checked", "False", false},
    {Underline, "tbbUnderline_Down", Form::Boolean, "tbbUnderline", "checked", "False", false},
    {Roller, "WinRoller_Roller", Form::Boolean, "WinRoller", "roller", "False", false},
    {CharPosition, "scbChar_Position", Form::Integer, "scbChar", "value", "65", false},
    {CharSize, "scbCharSize_Position", Form::Integer, "scbCharSize", "value", "72", false},
    {SampleHorizScroll, "ckbSampleHorizScroll_Checked", Form::Boolean, "ckbSampleHorizScroll", "checked", "True",
     false},
    {TopMost, "ckbTopMost_Checked", Form::Boolean, "ckbTopMost", "checked", "True", false},
    {Tray, "ckbTray_Checked", Form::Boolean, "ckbTray", "checked", "True", false},
    {Statusbar, "ckbStatusbar_Checked", Form::Boolean, "ckbStatusbar", "checked", "True", false},
    {EnableAbout, "ckbEnableAbout_Checked", Form::Boolean, "ckbEnableAbout", "checked", "True", false},
    {SelectorSize, "cmbSelectorSize_Text", Form::String, "cmbSelectorSize", "currentText", "14", true},
    {SampleSize, "cmbSampleSize_Text", Form::String, "cmbSampleSize", "currentText", "24", true},
    {SampleColor, "colbtnSampletext_Color", Form::Colour, "colbtnSampletext", "color", "0", true},
    {StandardFont, "robStandard_Checked", Form::Boolean, "robStandard", "checked", "False", false},
    {OwnFont, "robCustom_Checked", Form::Boolean, "robCustom", "checked", "True", false},
};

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

const Row &row(Id id)
{
    return kTable[id];
}

QList<Id> controlStates()
{
    QList<Id> ids;
    for (const Row &r : kTable) {
        if (r.form != Form::Dword)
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

int fallback(Id id)
{
    return fallbackText(id).toInt();
}

} // namespace Settings
