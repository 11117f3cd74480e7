// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/ToolkitFonts.h"

#include "core/fonts/FontFileSize.h"
#include "core/system/RegularFile.h"
#include "core/system/UserFolders.h"
#include "platform/InstalledFontSet.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHash>
#include <QList>
#include <qpa/qplatformfontdatabase.h>

#include <algorithm>
#include <fontconfig/fontconfig.h>
#include <memory>
#include <sys/stat.h>

namespace {

// The languages that Qt's fallback fonts are chosen by, one or more for each script it knows
// with fontconfig's names for them.
constexpr const char *kLanguages[] = {"en",  "el",  "ru", "hy",  "he", "ar", "syr", "div",   "hi",    "bn",
                                      "pa",  "gu",  "or", "ta",  "te", "kn", "ml",  "si",    "th",    "lo",
                                      "bo",  "my",  "ka", "km",  "ja", "ko", "vi",  "zh-cn", "zh-tw", "sga",
                                      "non", "nqo", "am", "chr", "iu", "mn", "ii",  "dz",    "ur",    "fa"};

constexpr const char *kGenericFamilies[] = {"sans-serif", "serif", "monospace"};

struct PatternDeleter {
    void operator()(FcPattern *p) const { FcPatternDestroy(p); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

const FcChar8 *familyAt(const FcPattern *p, int n)
{
    FcChar8 *family = nullptr;
    return FcPatternGetString(p, FC_FAMILY, n, &family) == FcResultMatch ? family : nullptr;
}

// The families that installed's rules put in place of the generic families, in its order of
// preference; those not installed among them match no font.
ToolkitFonts::Families genericFamilies(FcConfig *installed)
{
    ToolkitFonts::Families families;
    for (const char *generic : kGenericFamilies) {
        PatternPtr pattern(FcPatternCreate());
        FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8 *>(generic));
        FcConfigSubstitute(installed, pattern.get(), FcMatchPattern);
        for (int n = 0; const FcChar8 *family = familyAt(pattern.get(), n); ++n)
            families.insert(InstalledFontSet::foldedFamily(family));
    }
    return families;
}

// The languages still to find a font for.
class Uncovered
{
public:
    bool isEmpty() const { return m_languages.isEmpty(); }
    // Takes those that p covers off; whether it covers any.
    bool coveredBy(const FcPattern *p)
    {
        FcLangSet *languages = nullptr;
        if (FcPatternGetLangSet(p, FC_LANG, 0, &languages) != FcResultMatch || !isNew(languages))
            return false;
        return m_languages.removeIf([languages](const char *language) {
            return FcLangSetHasLang(languages, reinterpret_cast<const FcChar8 *>(language)) == FcLangEqual;
        }) > 0;
    }

private:
    // Whether no font with these languages was looked at before: most fonts of a collection, and
    // all the styles of a family, cover the same ones, and a set once looked at covers none of the
    // languages left.
    bool isNew(const FcLangSet *languages)
    {
        QList<const FcLangSet *> &alike = m_seen[FcLangSetHash(languages)];
        for (const FcLangSet *seen : std::as_const(alike)) {
            if (FcLangSetEqual(seen, languages))
                return false;
        }
        alike.append(languages);
        return true;
    }

    QList<const char *> m_languages{std::begin(kLanguages), std::end(kLanguages)};
    QHash<FcChar32, QList<const FcLangSet *>> m_seen; // the fonts' own, which outlive this
};

// The most regular of the fonts of font's first family.
FcPattern *mostRegularOfFamily(const InstalledFontSet &installed, const FcPattern *font)
{
    const QList<FcPattern *> family = installed.fontsOf(InstalledFontSet::foldedFamily(familyAt(font, 0)));
    return *std::min_element(family.cbegin(), family.cend(), [](const FcPattern *a, const FcPattern *b) {
        return InstalledFontSet::regularDistance(a) < InstalledFontSet::regularDistance(b);
    });
}

// For each language that no font of families covers, the most regular font of the family of the
// first font that does: text of that language is all Qt draws in it, and a family of dozens of
// weights and widths would make Qt's every lookup among its fonts cost more.
QList<FcPattern *> fallbacks(const InstalledFontSet &installed, const ToolkitFonts::Families &families)
{
    Uncovered uncovered;
    for (const QByteArray &family : families) {
        for (const FcPattern *font : installed.fontsOf(family))
            uncovered.coveredBy(font);
    }
    QList<FcPattern *> found;
    const FcFontSet *fonts = installed.fonts();
    for (int i = 0; i < fonts->nfont && !uncovered.isEmpty(); ++i) {
        // A font without a family name (a rule of the configuration may take them away) cannot
        // be found by one, neither here nor by Qt.
        const FcPattern *font = fonts->fonts[i];
        if (familyAt(font, 0) && uncovered.coveredBy(font))
            found.append(mostRegularOfFamily(installed, font));
    }
    return found;
}

// The path of the configuration file that installed started from, honouring FONTCONFIG_FILE, as
// XML text; empty where there is none.
QByteArray mainConfigurationFile(FcConfig *installed)
{
    FcChar8 *file = FcConfigGetFilename(installed, nullptr);
    if (!file)
        return {};
    QByteArray path(reinterpret_cast<const char *>(file));
    FcStrFree(file);
    return path.replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;");
}

QString fileOf(const FcPattern *font)
{
    FcChar8 *file = nullptr;
    return FcPatternGetString(font, FC_FILE, 0, &file) == FcResultMatch
               ? QFile::decodeName(reinterpret_cast<const char *>(file))
               : QString();
}

bool isWithin(const QString &path, const QString &folder)
{
    return !folder.isEmpty() && path.startsWith(folder + u'/');
}

// Whether the file may be cut short or rewritten in place while Qt maps it: a file of the user's
// own folders, or one that anyone but the administrator can write, or that lies in a folder they
// can write. (The file itself, not a link to it, is what Qt maps.)
bool mayChangeInPlace(const QString &path)
{
    if (isWithin(path, UserFolders::home()) || isWithin(path, UserFolders::data()))
        return true;
    const QString file = QFileInfo(path).canonicalFilePath();
    for (const QString &checked : {file, QFileInfo(file).path()}) {
        struct stat info;
        if (::stat(QFile::encodeName(checked).constData(), &info) != 0 || info.st_uid != 0 ||
            (info.st_mode & (S_IWGRP | S_IWOTH)) != 0)
            return true;
    }
    return false;
}

} // namespace

ToolkitFonts::ToolkitFonts(const InstalledFontSet &installed)
{
    if (installed.fonts() && (m_config = emptyConfiguration(installed.config())))
        fill(installed);
}

ToolkitFonts::~ToolkitFonts()
{
    for (const HeldBytes &held : std::as_const(m_held))
        QFontDatabase::removeApplicationFont(held.id);
}

void ToolkitFonts::fill(const InstalledFontSet &installed)
{
    const Families generic = genericFamilies(installed.config());
    addFonts(installed, generic);
    for (FcPattern *font : fallbacks(installed, generic))
        addFont(font);
    addFonts(installed, m_lent);
    QPlatformFontDatabase::repopulateFontDatabase();
}

// The main configuration file read again, with its folders of fonts left out: its rules without
// a font. (Reading its fonts would take the font cache's whole listing again.)
FcConfig *ToolkitFonts::emptyConfiguration(FcConfig *installed)
{
    const QByteArray file = mainConfigurationFile(installed);
    if (file.isEmpty())
        return nullptr;
    const QByteArray text =
        "<?xml version=\"1.0\"?>\n<fontconfig>\n  <include>" + file + "</include>\n  <reset-dirs/>\n</fontconfig>\n";
    FcConfig *config = FcConfigCreate();
    const bool made =
        config && FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8 *>(text.constData()), FcTrue) &&
        FcConfigBuildFonts(config) && FcConfigSetCurrent(config);
    FcConfigDestroy(config); // being current holds it
    return made ? config : nullptr;
}

int ToolkitFonts::addFonts(const InstalledFontSet &installed, const Families &families)
{
    int added = 0;
    for (const QByteArray &family : families) {
        for (FcPattern *font : installed.fontsOf(family))
            added += addFont(font);
    }
    return added;
}

bool ToolkitFonts::addFont(FcPattern *font)
{
    if (m_fonts.contains(font))
        return false; // named by two of the families
    if (const QString file = fileOf(font); mayChangeInPlace(file)) {
        m_fonts.insert(font);
        return lendBytes(file);
    }
    FcFontSet *fonts = FcConfigGetFonts(m_config, FcSetSystem);
    FcPatternReference(font);
    if (!fonts || !FcFontSetAdd(fonts, font)) {
        FcPatternDestroy(font);
        return false;
    }
    m_fonts.insert(font);
    return true;
}

// Qt takes every face of the file's bytes into its database, as application fonts.
bool ToolkitFonts::lendBytes(const QString &path)
{
    if (m_held.contains(path))
        return false;
    const FileStamp stamp = FileStamp::of(path);
    RegularFile file(path, RegularFile::Links::Follow);
    const std::optional<QByteArray> bytes = file.readAll(kMaxFontFileBytes);
    const int id = bytes ? QFontDatabase::addApplicationFontFromData(*bytes) : -1;
    if (id < 0)
        return false;
    m_held.insert(path, {stamp, id});
    return true;
}

bool ToolkitFonts::dropChangedBytes()
{
    return m_held.removeIf([](const auto &held) {
        if (FileStamp::of(held.key()) == held.value().stamp)
            return false;
        QFontDatabase::removeApplicationFont(held.value().id);
        return true;
    }) > 0;
}

// A file rewritten in place leaves its folder's time as it was, so that no new reading of the
// installed fonts tells it: the files whose bytes Qt holds are looked at here.
void ToolkitFonts::lend(const InstalledFontSet &installed, const QStringList &families)
{
    if (!m_config)
        return;
    if (dropChangedBytes())
        follow(installed);
    Families added;
    for (const QString &family : families) {
        const QByteArray name =
            InstalledFontSet::foldedFamily(reinterpret_cast<const FcChar8 *>(family.toUtf8().constData()));
        if (!name.isEmpty() && !m_lent.contains(name))
            added.insert(name);
    }
    m_lent.unite(added);
    if (addFonts(installed, added) > 0)
        QPlatformFontDatabase::repopulateFontDatabase();
}

void ToolkitFonts::follow(const InstalledFontSet &installed)
{
    FcConfig *fresh = m_config ? emptyConfiguration(installed.config()) : nullptr;
    if (!fresh)
        return; // Qt keeps the fonts it has
    m_config = fresh;
    m_fonts.clear();
    dropChangedBytes(); // the rest Qt holds on
    fill(installed);
}
