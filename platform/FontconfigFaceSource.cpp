// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/FontconfigFaceSource.h"

#include "platform/FontFileStream.h"
#include "platform/FontconfigCoverage.h"
#include "platform/InstalledFontSet.h"
#include "platform/ToolkitFonts.h"

#include <QFile>
#include <QHash>
#include <QStringDecoder>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BDF_H
#include FT_SFNT_NAMES_H
#include FT_TRUETYPE_IDS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace {

struct PatternDeleter {
    void operator()(FcPattern *p) const { FcPatternDestroy(p); }
};
struct FontSetDeleter {
    void operator()(FcFontSet *s) const { FcFontSetDestroy(s); }
};
struct ObjectSetDeleter {
    void operator()(FcObjectSet *s) const { FcObjectSetDestroy(s); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;
using FontSetPtr = std::unique_ptr<FcFontSet, FontSetDeleter>;
using ObjectSetPtr = std::unique_ptr<FcObjectSet, ObjectSetDeleter>;

int faceIndex(const FcPattern *p)
{
    int index = 0;
    FcPatternGetInteger(p, FC_INDEX, 0, &index);
    return index & 0xFFFF; // the upper bits number a variable font's named instance
}

QString stringAt(const FcPattern *p, const char *object, int n = 0)
{
    FcChar8 *s = nullptr;
    if (FcPatternGetString(p, object, n, &s) != FcResultMatch)
        return {};
    return QString::fromUtf8(reinterpret_cast<const char *>(s));
}

PatternPtr familyPattern(const QString &family)
{
    PatternPtr pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8 *>(family.toUtf8().constData()));
    return pattern;
}

bool isEnglish(const QString &lang)
{
    return lang == QLatin1String("en") || lang.startsWith(QLatin1String("en-"));
}

// The English full name where there is one, else the first.
QString fullName(const FcPattern *p)
{
    for (int i = 0;; ++i) {
        const QString name = stringAt(p, FC_FULLNAME, i);
        if (name.isNull())
            break;
        if (isEnglish(stringAt(p, FC_FULLNAMELANG, i)))
            return name;
    }
    return stringAt(p, FC_FULLNAME);
}

// The English text of entry nameId of the font's Windows name records, read from its file; empty
// where it has none.
QString windowsName(FT_Library library, const FcPattern *p, FT_UShort nameId)
{
    FT_Face face = nullptr;
    if (openFontFile(library, stringAt(p, FC_FILE), faceIndex(p), &face) != 0)
        return {};
    QString name;
    for (FT_UInt i = 0, count = FT_Get_Sfnt_Name_Count(face); i < count && name.isEmpty(); ++i) {
        FT_SfntName record;
        const bool english = FT_Get_Sfnt_Name(face, i, &record) == 0 && record.platform_id == TT_PLATFORM_MICROSOFT &&
                             record.name_id == nameId && (record.language_id & 0x3FF) == TT_MS_LANGID_ENGLISH_GENERAL;
        if (english && record.encoding_id == TT_MS_ID_UNICODE_CS) {
            QStringDecoder utf16(QStringConverter::Utf16BE);
            name = utf16.decode(QByteArrayView(record.string, record.string_len));
        }
    }
    FT_Done_Face(face);
    return name;
}

bool isTrueType(const FcPattern *p)
{
    const QString format = stringAt(p, FC_FONTFORMAT);
    return format == QLatin1String("TrueType") || format == QLatin1String("CFF");
}

// fontconfig lists fonts in the order of its hash table; files and indexes give one that stays.
void sortByFile(QList<const FcPattern *> &fonts)
{
    // The file names are compared as fontconfig holds them, each looked up once: this runs over
    // every installed font at start-up.
    struct Keyed {
        const char *file;
        int index;
        const FcPattern *font;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(fonts.size());
    for (const FcPattern *p : std::as_const(fonts)) {
        FcChar8 *file = nullptr;
        int index = 0;
        FcPatternGetString(p, FC_FILE, 0, &file);
        FcPatternGetInteger(p, FC_INDEX, 0, &index);
        keyed.push_back({file ? reinterpret_cast<const char *>(file) : "", index, p});
    }
    std::sort(keyed.begin(), keyed.end(), [](const Keyed &a, const Keyed &b) {
        if (const int byFile = std::strcmp(a.file, b.file); byFile != 0)
            return byFile < 0;
        // The face first, then its named instances in order.
        return std::pair(a.index & 0xFFFF, a.index) < std::pair(b.index & 0xFFFF, b.index);
    });
    for (qsizetype i = 0; i < fonts.size(); ++i)
        fonts[i] = keyed[size_t(i)].font;
}

FontSetPtr listFonts(FcConfig *config, const FcPattern *pattern, std::initializer_list<const char *> objects)
{
    ObjectSetPtr set(FcObjectSetCreate());
    for (const char *object : objects)
        FcObjectSetAdd(set.get(), object);
    return FontSetPtr(FcFontList(config, const_cast<FcPattern *>(pattern), set.get()));
}

QList<CharsetInfo> bitmapCharsets(FT_Face face)
{
    const char *encoding = nullptr;
    const char *registry = nullptr;
    if (FT_Get_BDF_Charset_ID(face, &encoding, &registry) != 0)
        return {};
    return CodePages::fromBitmapEncoding(QString::fromLatin1(registry), QString::fromLatin1(encoding));
}

bool hasSymbolCmap(FT_Face face)
{
    for (int i = 0; i < face->num_charmaps; ++i) {
        if (face->charmaps[i]->encoding == FT_ENCODING_MS_SYMBOL)
            return true;
    }
    return false;
}

QList<CharsetInfo> codePageCharsets(FT_Face face)
{
    const auto *os2 = static_cast<const TT_OS2 *>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    if (!os2 || os2->version == 0xFFFF || os2->version < 1)
        return {};
    return CodePages::fromCodePageBits(os2->ulCodePageRange1);
}

// The character sets of one font: its code page bits, else its encoding or symbol cmap, else its
// coverage, else Western. symbolCmap tells whether the font has a symbol cmap.
QList<CharsetInfo> charsetsOf(FT_Library library, const FcPattern *p, bool *symbolCmap)
{
    QList<CharsetInfo> result;
    FT_Face face = nullptr;
    if (openFontFile(library, stringAt(p, FC_FILE), faceIndex(p), &face) == 0) {
        *symbolCmap = hasSymbolCmap(face);
        result = codePageCharsets(face);
        if (result.isEmpty())
            result = bitmapCharsets(face);
        if (result.isEmpty() && *symbolCmap)
            result = {{2, CodePages::scriptName(2)}};
        FT_Done_Face(face);
    }
    FcCharSet *coverage = nullptr;
    if (result.isEmpty() && FcPatternGetCharSet(p, FC_CHARSET, 0, &coverage) == FcResultMatch)
        result = CodePages::fromCoverage([coverage](char32_t c) { return FcCharSetHasChar(coverage, c); });
    if (result.isEmpty())
        result.append(CodePages::western());
    return result;
}

// Whether the font's file names it. fontconfig names a font without names after its file, and
// gives it a full name of that and its style, which no file holds.
bool hasOwnNames(FT_Library library, const FcPattern *p)
{
    FT_Face face = nullptr;
    if (openFontFile(library, stringAt(p, FC_FILE), faceIndex(p), &face) != 0)
        return true; // what cannot be read is not known to lack names
    const bool named = face->family_name && *face->family_name;
    FT_Done_Face(face);
    return named;
}

// The strings of a list that fontconfig made, which it frees.
QStringList takeStrings(FcStrList *list)
{
    QStringList strings;
    for (FcChar8 *s; (s = FcStrListNext(list));)
        strings.append(QFile::decodeName(reinterpret_cast<const char *>(s)));
    FcStrListDone(list);
    return strings;
}

// When each folder that fontconfig takes fonts from, and each of its configuration files, last
// changed, in nanoseconds; -1 for one that is not there. Installing or removing a font changes its
// folder's time.
QList<qint64> sourceTimes(FcConfig *config)
{
    QList<qint64> times;
    for (const QStringList &paths :
         {takeStrings(FcConfigGetFontDirs(config)), takeStrings(FcConfigGetConfigFiles(config))}) {
        for (const QString &path : paths) {
            struct stat info;
            const bool there = ::stat(QFile::encodeName(path).constData(), &info) == 0;
            times.append(there ? qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec : -1);
        }
    }
    return times;
}

// A FreeType library for one call, on whatever thread it runs.
struct FreeTypeLibrary {
    FreeTypeLibrary() { FT_Init_FreeType(&library); }
    ~FreeTypeLibrary() { FT_Done_FreeType(library); }
    FreeTypeLibrary(const FreeTypeLibrary &) = delete;
    FreeTypeLibrary &operator=(const FreeTypeLibrary &) = delete;
    FT_Library library = nullptr;
};

} // namespace

// fontconfig lists a font's family names platform by platform, the Windows records first, and
// within a platform by name table entry (WWS family, typographic family, then the legacy family of
// entry 1), leaving out repeats. So the legacy family in English is the last English family,
// unless the Macintosh records name the font otherwise: then that last one is the Macintosh name.
// The full name, the Windows one first, begins with the legacy family; where it does not, the
// Windows legacy family is read from the file. Fonts without English names keep their first.
static QString legacyFamily(FT_Library library, const FcPattern *p)
{
    QStringList english;
    for (int i = 0;; ++i) {
        const QString family = stringAt(p, FC_FAMILY, i);
        if (family.isNull())
            break;
        if (isEnglish(stringAt(p, FC_FAMILYLANG, i)))
            english.append(family);
    }
    if (english.isEmpty())
        return stringAt(p, FC_FAMILY);
    if (english.size() == 1 || fullName(p).startsWith(english.last(), Qt::CaseInsensitive))
        return english.last();
    const QString windows = windowsName(library, p, TT_NAME_ID_FONT_FAMILY);
    return windows.isEmpty() ? english.last() : windows;
}

FontconfigFaceSource::FontconfigFaceSource() : m_installed(std::make_shared<const InstalledFontSet>())
{
    FT_Init_FreeType(&m_freetype);
    m_sourceTimes = sourceTimes(m_installed->config());
}

std::shared_ptr<const InstalledFontSet> FontconfigFaceSource::installed() const
{
    const std::lock_guard lock(m_installedLock);
    return m_installed;
}

// fontconfig looks for changed font folders itself only every 30 seconds, and compares whole
// seconds; the folders' own times tell a change at once. A new configuration is read whole, and
// so are the font folders fontconfig has no cache for (their caches are the font cache's own
// business): for thousands of new fonts this takes seconds, which is why the catalogue's rebuild
// calls it on a thread of its own. The configuration that other threads hold meanwhile stays
// until they are done with it.
bool FontconfigFaceSource::bringUpToDate() const
{
    // A call under way on another thread tells what changed; waiting for it would hold the GUI
    // thread for as long as fontconfig reads, or for good where a file it reads hangs.
    const std::unique_lock lock(m_upToDate, std::try_to_lock);
    if (!lock.owns_lock())
        return false;
    const QList<qint64> times = sourceTimes(installed()->config());
    if (times == m_sourceTimes)
        return false;
    auto fresh = std::make_shared<const InstalledFontSet>();
    if (!fresh->config())
        return false;
    {
        const std::lock_guard swap(m_installedLock);
        m_installed = std::move(fresh);
        ++m_generation;
    }
    // The times from before the reading: a font that came while fontconfig read its folders makes
    // the next look find a change. (Folders found on the way in make it find one too, once.)
    m_sourceTimes = times;
    return true;
}

QStringList FontconfigFaceSource::fontFolders() const
{
    return takeStrings(FcConfigGetFontDirs(installed()->config()));
}

QStringList FontconfigFaceSource::configurationFiles() const
{
    return takeStrings(FcConfigGetConfigFiles(installed()->config()));
}

FontconfigFaceSource::~FontconfigFaceSource()
{
    FT_Done_FreeType(m_freetype);
}

void FontconfigFaceSource::shareWithToolkit()
{
    const std::lock_guard lock(m_installedLock);
    m_toolkit = std::make_unique<ToolkitFonts>(*m_installed);
    m_toolkitGeneration = m_generation;
}

// The fonts installed since Qt's database was made are taken into it at the next family lent.
void FontconfigFaceSource::letToolkitDraw(const QStringList &families) const
{
    if (!m_toolkit)
        return;
    int generation = 0;
    std::shared_ptr<const InstalledFontSet> now;
    {
        const std::lock_guard lock(m_installedLock);
        now = m_installed;
        generation = m_generation;
    }
    if (generation != m_toolkitGeneration) {
        m_toolkit->follow(*now);
        m_toolkitGeneration = generation;
    }
    m_toolkit->lend(*now, families);
}

// One walk through the installed fonts gives both, without a listing: at start-up, with thousands
// of fonts, a listing of the whole font cache copies every font and costs tens of milliseconds.
InstalledFaces FontconfigFaceSource::installedFaces() const
{
    const std::shared_ptr<const InstalledFontSet> now = installed();
    const FcFontSet *fonts = now->fonts();
    if (!fonts)
        return {};
    QList<const FcPattern *> ordered(fonts->fonts, fonts->fonts + fonts->nfont);
    sortByFile(ordered);
    // Fonts come one family after the other, as a font enumeration reports them, and in a
    // stable order: families in the order of their first font by file and index.
    QList<QStringList> families;
    struct Family {
        qsizetype index = 0; // in families
        int distance = 0;    // of its most regular font so far
    };
    QHash<QString, Family> seen;
    seen.reserve(fonts->nfont);
    InstalledFaces installed;
    installed.regularFonts.reserve(fonts->nfont);
    auto coverage = std::make_shared<FontconfigCoverage>(now);
    const FreeTypeLibrary freetype;
    for (const FcPattern *p : ordered) {
        const QString name = legacyFamily(freetype.library, p);
        const int distance = InstalledFontSet::regularDistance(p);
        auto family = seen.find(name);
        if (family == seen.end()) {
            family = seen.insert(name, {families.size(), distance});
            families.append({name});
        } else {
            families[family->index].append(name);
            if (distance >= family->distance)
                continue;
            family->distance = distance;
        }
        installed.regularFonts.insert(name, FontFile{stringAt(p, FC_FILE), faceIndex(p)});
        coverage->setRegularFont(name, p);
    }
    installed.coverage = std::move(coverage);
    installed.faceNames.reserve(fonts->nfont);
    for (const QStringList &family : families)
        installed.faceNames += family;
    return installed;
}

QList<FaceReport> FontconfigFaceSource::reportsForFace(const QString &faceName) const
{
    if (faceName.isEmpty())
        return {}; // no font has an empty name; an empty pattern would list them all
    PatternPtr pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8 *>(faceName.toUtf8().constData()));
    const std::shared_ptr<const InstalledFontSet> now = installed(); // held while its fonts are read
    const FontSetPtr fonts = listFonts(now->config(), pattern.get(),
                                       {FC_FAMILY, FC_FAMILYLANG, FC_FULLNAME, FC_FULLNAMELANG, FC_FILE, FC_INDEX,
                                        FC_FONTFORMAT, FC_CHARSET, FC_WEIGHT, FC_SLANT, FC_WIDTH});
    QList<FaceReport> reports;
    if (!fonts)
        return reports;
    QList<const FcPattern *> ordered(fonts->fonts, fonts->fonts + fonts->nfont);
    sortByFile(ordered);
    for (const FcPattern *p : ordered) {
        FaceReport report;
        report.faceName = legacyFamily(m_freetype, p);
        // A pattern's family also matches fonts that carry the name only as their typographic
        // family; the enumeration names each font by its legacy family alone.
        if (report.faceName.compare(faceName, Qt::CaseInsensitive) != 0)
            continue;
        report.fullName = fullName(p);
        report.trueType = isTrueType(p);
        report.file = stringAt(p, FC_FILE);
        report.index = faceIndex(p);
        report.named = hasOwnNames(m_freetype, p);
        report.regularDistance = InstalledFontSet::regularDistance(p);
        for (const CharsetInfo &charset : charsetsOf(m_freetype, p, &report.symbolCmap)) {
            report.charset = charset;
            reports.append(report);
        }
    }
    return reports;
}

QStringList FontconfigFaceSource::filesForFullName(const QString &fullName, bool trueType) const
{
    PatternPtr pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FULLNAME, reinterpret_cast<const FcChar8 *>(fullName.toUtf8().constData()));
    const std::shared_ptr<const InstalledFontSet> now = installed(); // held while its fonts are read
    const FontSetPtr fonts = listFonts(now->config(), pattern.get(), {FC_FILE, FC_FONTFORMAT});
    QStringList files;
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        if (isTrueType(fonts->fonts[i]) == trueType)
            files.append(stringAt(fonts->fonts[i], FC_FILE));
    }
    return files;
}

// The best match is the answer, as long as its lines are of a sane height; otherwise the first
// family that fontconfig's configuration names for faceName, in its order of preference, that is
// installed and sane, and in the end DejaVu Sans. A stand-in is for the program's own text, and a
// font that states lines hundreds of times its size would blow up every control and menu. That
// text is Qt's to draw, so Qt's database is given the family.
QString FontconfigFaceSource::substituteFamily(const QString &faceName) const
{
    const QString family = standIn(*installed(), faceName);
    letToolkitDraw({family});
    return family;
}

QString FontconfigFaceSource::standIn(const InstalledFontSet &installed, const QString &faceName) const
{
    const PatternPtr pattern = familyPattern(faceName);
    FcConfigSubstitute(installed.config(), pattern.get(), FcMatchPattern);
    if (const std::optional<QString> family = saneMatch(installed, pattern.get()))
        return *family;
    QStringList preferred;
    for (int i = 0; !stringAt(pattern.get(), FC_FAMILY, i).isEmpty(); ++i)
        preferred.append(stringAt(pattern.get(), FC_FAMILY, i));
    preferred.append(QStringLiteral("DejaVu Sans"));
    for (const QString &family : std::as_const(preferred)) {
        const PatternPtr alone = familyPattern(family);
        const std::optional<QString> match = saneMatch(installed, alone.get());
        if (match && match->compare(family, Qt::CaseInsensitive) == 0)
            return *match;
    }
    return faceName;
}

// The family of fontconfig's best match for the pattern, where its lines are sane.
std::optional<QString> FontconfigFaceSource::saneMatch(const InstalledFontSet &installed, FcPattern *pattern) const
{
    FcDefaultSubstitute(pattern);
    const PatternPtr match(installed.match(pattern));
    if (!match || !hasSaneLines(match.get()))
        return std::nullopt;
    return stringAt(match.get(), FC_FAMILY);
}

// The tallest line the face states, in its units: by its horizontal header, or by either pair of
// its OS/2 table's metrics, which Qt may use instead.
static long tallestLine(FT_Face face)
{
    long line = face->ascender - face->descender;
    if (const auto *os2 = static_cast<const TT_OS2 *>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2))) {
        line = std::max(
            {line, long(os2->sTypoAscender) - os2->sTypoDescender, long(os2->usWinAscent) + os2->usWinDescent});
    }
    return line;
}

// Real faces, the tall scripts' included, state lines of at most about three times their size.
bool FontconfigFaceSource::hasSaneLines(const FcPattern *p) const
{
    constexpr long kMostLineHeight = 4; // in ems
    constexpr int kFewestUnits = 16;    // per em; OpenType allows no fewer
    if (stringAt(p, FC_FAMILY).isEmpty())
        return false;
    FT_Face face = nullptr;
    if (openFontFile(m_freetype, stringAt(p, FC_FILE), faceIndex(p), &face) != 0)
        return false;
    const bool sane = !FT_IS_SCALABLE(face) ||
                      (face->units_per_EM >= kFewestUnits && tallestLine(face) <= kMostLineHeight * face->units_per_EM);
    FT_Done_Face(face);
    return sane;
}
