// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/FontFileStream.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

class InstalledFontSet;
typedef struct _FcConfig FcConfig;
typedef struct _FcPattern FcPattern;

// Qt's font database, kept to the fonts the program draws through Qt. The program draws the
// faces' names from their files itself; Qt would otherwise take every installed font into its
// database as soon as the first text is measured, which at tens of thousands of fonts costs the
// GUI thread most of a second and the process tens of megabytes.
//
// Qt reads fontconfig's current configuration. This makes it one of the same rules as the
// installed fonts' configuration, holding of the installed fonts only those of:
// - the families that the configuration names for the generic families (sans-serif, serif,
//   monospace), the program's controls' fonts among them;
// - for each language of the scripts Qt knows, one font that covers it where none of those
//   does, so that text of any script still finds a font;
// - the families the program asked for since (lend()).
//
// Qt's FreeType engine maps the files it draws from: a file cut short or rewritten in place under
// that mapping kills the program with SIGBUS, or shows Qt other bytes under the tables it parsed.
// So the fonts whose files may change in place (those of the user's own folders, and those that
// anyone but the administrator can write) are given to Qt as bytes held in memory, read once, and
// read again when their file changes (follow()); the system's fonts, which only the administrator
// changes, and the package manager by renaming new files over them, stay mapped.
//
// Made and used on the GUI thread only.
class ToolkitFonts
{
public:
    // Family names folded as fontconfig compares them (InstalledFontSet::foldedFamily()).
    using Families = QSet<QByteArray>;

    // Makes Qt's configuration from the installed fonts, and has Qt read it. Where the installed
    // configuration's files cannot be read again, Qt reads the whole of the installed fonts.
    explicit ToolkitFonts(const InstalledFontSet &installed);
    // Takes back the bytes Qt holds, which would outlive the configuration otherwise.
    ~ToolkitFonts();
    ToolkitFonts(const ToolkitFonts &) = delete;
    ToolkitFonts &operator=(const ToolkitFonts &) = delete;

    // Makes Qt's database hold the installed fonts of families, those it does not hold already.
    void lend(const InstalledFontSet &installed, const QStringList &families);
    // Makes Qt's database anew from installed, with the families lent: the installed fonts changed.
    void follow(const InstalledFontSet &installed);

private:
    // A configuration of installed's rules without fonts, made current.
    static FcConfig *emptyConfiguration(FcConfig *installed);
    // Gives Qt's configuration the generic families', the languages' and the lent families'
    // fonts, and has Qt read it.
    void fill(const InstalledFontSet &installed);
    // Adds installed's fonts of families to Qt's configuration; how many it did not hold.
    int addFonts(const InstalledFontSet &installed, const Families &families);
    bool addFont(FcPattern *font);
    // Gives Qt the bytes of the font file at path, once; whether it took them now.
    bool lendBytes(const QString &path);
    // Takes back the bytes of the files that changed since they were read; whether there were any.
    bool dropChangedBytes();

    FcConfig *m_config = nullptr;    // the current one, which Qt reads; fontconfig holds it
    Families m_lent;                 // asked for, installed or not
    QSet<const FcPattern *> m_fonts; // those of the installed fonts that m_config holds or Qt has the bytes of
    struct HeldBytes {
        FileStamp stamp; // of the file as it was read
        int id;          // Qt's, of the application font
    };
    QHash<QString, HeldBytes> m_held; // the files whose bytes Qt holds, by path
};
