// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/fonts/CodePages.h"
#include "core/fonts/FaceCoverage.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

// One installed font in one of its character sets, as the font enumeration reports it.
struct FaceReport {
    QString faceName;      // the legacy family name (name table entry 1) or the family name
    QString fullName;      // name table entry 4
    bool trueType = false; // a scalable sfnt font (TrueType or OpenType outlines)
    QString file;
    int index = 0; // the face's index within its file
    CharsetInfo charset;
    bool symbolCmap = false; // its characters stand at U+F020 and up
    bool named = true;       // false: its file holds no names, and the font cache made its own
    // How far its style is from the regular one: 0 for an upright font of normal width and weight,
    // more the further it leans, is narrowed or widened, or is lighter or bolder: leaning counts
    // most, then width, then weight.
    int regularDistance = 0;
};

// A font within a file.
struct FontFile {
    QString path;
    int index = 0;
    bool operator==(const FontFile &) const = default;
};

// What the catalogue is built from.
struct InstalledFaces {
    // The face name of every installed font, one per font, in enumeration order.
    QStringList faceNames;
    // For every face name, the file of its most regular font: the one a face name alone stands for.
    QHash<QString, FontFile> regularFonts;
    // What each face name's regular font covers, from the same listing; none where the source
    // cannot tell.
    std::shared_ptr<const FaceCoverage> coverage;
};

// The installed fonts. The program's only way to them, so that tests can give it a fixed set.
//
// Threads: every call runs on the thread that made the object, the GUI thread, but for
// installedFaces() and bringUpToDate(), which the catalogue's rebuild calls on a thread of its own
// while the GUI thread asks the rest; an implementation may keep what it uses to read font files
// for the GUI thread (FreeType allows one thread at a time per library). The background measuring
// asks none of it: it gets the files of the faces it measures, and reads them with font files of
// its own.
class FaceSource
{
public:
    virtual ~FaceSource() = default;

    // The installed fonts as the catalogue needs them, from one listing of the font cache (no font
    // file is opened). Any thread.
    virtual InstalledFaces installedFaces() const = 0;

    // Every font whose face name is faceName (ignoring letter case), once for each character set
    // it supports, one font after the other.
    virtual QList<FaceReport> reportsForFace(const QString &faceName) const = 0;

    // The files of the installed fonts whose full name is fullName (ignoring letter case):
    // scalable sfnt fonts when trueType is set, all other fonts when it is not.
    virtual QStringList filesForFullName(const QString &fullName, bool trueType) const = 0;

    // The installed family that stands in for faceName (faceName itself when it is installed),
    // for the program's own text; the toolkit can draw it (letToolkitDraw).
    virtual QString substituteFamily(const QString &faceName) const = 0;

    // Makes the toolkit able to draw text in families from now on, where its font database holds
    // only the fonts the program asked for; the program draws the faces' names itself. Several
    // families at once cost the toolkit one reading of its database.
    virtual void letToolkitDraw(const QStringList &families) const { Q_UNUSED(families); }

    // Makes the answers from now on tell the fonts installed at this moment, where the font cache
    // would otherwise notice an installed or removed font only some time later; true when the
    // installed fonts, or the configuration that names them, changed. Cheap when nothing changed.
    // Any thread; a call while another is under way returns false at once, for that one tells.
    virtual bool bringUpToDate() const = 0;

    // The folders the installed fonts are read from, with the folders below them.
    virtual QStringList fontFolders() const = 0;
    // The configuration files that name those folders.
    virtual QStringList configurationFiles() const = 0;
};
