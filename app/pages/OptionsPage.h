// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/pages/Page.h"

class ColorButton;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QScrollArea;

// The Options page: how the font list is drawn and at which size, the sample's size, colour and
// scroll bar, and the window options. The window reads the options here and passes them on, and
// hears of the changes that take effect at once.
class OptionsPage : public Page
{
    Q_OBJECT
public:
    explicit OptionsPage(QWidget *parent);

    void bindHandlers() override;
    void enter() override;
    QList<StoredControl> storedControls() const override;
    void layOut() override;

    // "a standard readable font" is chosen for the font list.
    bool standardFont() const;
    // "the sample text" is chosen for the rows of the list drawn in their faces.
    bool listShowsSample() const;
    // The selector size in points: the field's integer, or its default.
    int selectorSize() const;
    // The sample's size in points: the field's integer, or its default.
    int sampleSize() const;
    // The sample's size field gets its default where it holds no integer.
    void repairSampleSize();
    QColor sampleColor() const;
    bool topMost() const;
    bool minimizeToTray() const;
    bool showHints() const;
    bool showAboutTab() const;

signals:
    // The selector size field was edited: the list's rows are to be measured again.
    void selectorSizeChanged();
    // The page is being entered: the list measures its rows again if the selector size changed.
    void remeasureDue();
    void sampleScrollBarToggled(bool shown);
    void topMostToggled();
    void hintsToggled();
    // "Show About tab" or "Minimize to tray" was clicked.
    void aboutTabToggled();

private:
    void createControls();
    void handleSampleControls();

    QScrollArea *scbOptions = nullptr;
    QGroupBox *grbSelector = nullptr;
    QRadioButton *robStandard = nullptr;
    QRadioButton *robCustom = nullptr;
    QLabel *lblSelectorSizeCaption = nullptr;
    QComboBox *cmbSelectorSize = nullptr;
    QGroupBox *grbSample = nullptr;
    QLabel *lblSampleSize = nullptr;
    QComboBox *cmbSampleSize = nullptr;
    QLabel *lblSampleColor = nullptr;
    ColorButton *colbtnSampletext = nullptr;
    QCheckBox *ckbSampleHorizScroll = nullptr;
    QGroupBox *grbOther = nullptr;
    QCheckBox *ckbTopMost = nullptr;
    QCheckBox *ckbTray = nullptr;
    QCheckBox *ckbStatusbar = nullptr;
    QCheckBox *ckbEnableAbout = nullptr;
    QGroupBox *grbList = nullptr;
    QRadioButton *robListNames = nullptr;
    QRadioButton *robListSample = nullptr;
};
