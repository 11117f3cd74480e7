// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/InstalledFontSet.h"

#include <QList>
#include <QSet>

#include <dirent.h>
#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// Deeper than any font folder goes; a bound for folders linked into themselves.
constexpr int kDeepestFolder = 32;

using FolderId = std::pair<dev_t, ino_t>;

// Adds to found the pipes in folder and below it, walking the folders as fontconfig does: links
// followed, names that start with a dot passed over. The type that the folder's entries tell
// spares a look at each regular file.
void addPipes(const QByteArray &folder, int depth, QSet<FolderId> &walked, QList<QByteArray> &found)
{
    struct stat info;
    if (depth > kDeepestFolder || ::stat(folder.constData(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        walked.contains({info.st_dev, info.st_ino}))
        return;
    walked.insert({info.st_dev, info.st_ino});
    DIR *entries = ::opendir(folder.constData());
    if (!entries)
        return;
    QList<QByteArray> folders;
    while (const dirent *entry = ::readdir(entries)) {
        if (entry->d_name[0] == '.' || entry->d_type == DT_REG)
            continue;
        const QByteArray path = folder + '/' + entry->d_name;
        if (entry->d_type != DT_DIR && ::stat(path.constData(), &info) != 0)
            continue; // a link that leads nowhere, which fontconfig fails to open at once
        if (entry->d_type == DT_DIR || S_ISDIR(info.st_mode))
            folders.append(path);
        else if (S_ISFIFO(info.st_mode))
            found.append(path);
    }
    ::closedir(entries);
    for (const QByteArray &below : std::as_const(folders))
        addPipes(below, depth + 1, walked, found);
}

// Holds the pipes of the font folders open, for reading and writing, while it lives. fontconfig
// opens every file of a font folder that it reads, to see whether it is a font, and has no option
// to pass over a file that is not regular: opening a pipe waits for a writer, for good where none
// comes (a pipe named x.ttf in the user's fonts folder). A pipe held open has a writer, so that
// fontconfig's opening returns at once, and FreeType refuses the file of no size it finds. (A
// device opens at once, too, and has no size either.)
class PipesHeld
{
public:
    explicit PipesHeld(FcConfig *config)
    {
        QList<QByteArray> pipes;
        QSet<FolderId> walked;
        FcStrList *folders = FcConfigGetFontDirs(config);
        for (FcChar8 *folder; (folder = FcStrListNext(folders));)
            addPipes(QByteArray(reinterpret_cast<const char *>(folder)), 0, walked, pipes);
        FcStrListDone(folders);
        for (const QByteArray &pipe : std::as_const(pipes)) {
            // Linux opens a pipe for reading and writing without waiting.
            if (const int fd = ::open(pipe.constData(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC); fd >= 0)
                m_held.append(fd);
        }
    }
    ~PipesHeld()
    {
        for (const int fd : std::as_const(m_held))
            ::close(fd);
    }
    PipesHeld(const PipesHeld &) = delete;
    PipesHeld &operator=(const PipesHeld &) = delete;

private:
    QList<int> m_held;
};

// As FcInitLoadConfigAndFonts(), with the pipes of the font folders held open while fontconfig
// reads them.
FcConfig *loadConfiguration()
{
    FcConfig *config = FcInitLoadConfig();
    if (!config)
        return nullptr;
    const PipesHeld pipes(config);
    if (FcConfigBuildFonts(config))
        return config;
    FcConfigDestroy(config);
    return nullptr;
}

} // namespace

InstalledFontSet::InstalledFontSet() : m_config(loadConfiguration())
{
    const FcFontSet *all = fonts();
    m_byFamily.reserve(all ? all->nfont : 0);
    for (int i = 0; all && i < all->nfont; ++i) {
        FcChar8 *family = nullptr;
        for (int n = 0; FcPatternGetString(all->fonts[i], FC_FAMILY, n, &family) == FcResultMatch; ++n)
            m_byFamily[foldedFamily(family)].append(all->fonts[i]);
    }
}

InstalledFontSet::~InstalledFontSet()
{
    for (FcPattern *best : std::as_const(m_matches))
        FcPatternDestroy(best);
    if (m_config)
        FcConfigDestroy(m_config);
}

const FcFontSet *InstalledFontSet::fonts() const
{
    return m_config ? FcConfigGetFonts(m_config, FcSetSystem) : nullptr;
}

// Most names are ASCII, which is folded here at once: this runs over every installed font.
QByteArray InstalledFontSet::foldedFamily(const FcChar8 *family)
{
    char ascii[256];
    qsizetype length = 0;
    for (; family[length]; ++length) {
        const FcChar8 c = family[length];
        if (c >= 0x80 || length == qsizetype(sizeof ascii)) {
            FcChar8 *lower = FcStrDowncase(family);
            const QByteArray name(reinterpret_cast<const char *>(lower));
            FcStrFree(lower);
            return name;
        }
        ascii[length] = char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return QByteArray(ascii, length);
}

int InstalledFontSet::regularDistance(const FcPattern *font)
{
    int weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN, width = FC_WIDTH_NORMAL;
    FcPatternGetInteger(font, FC_WEIGHT, 0, &weight);
    FcPatternGetInteger(font, FC_SLANT, 0, &slant);
    FcPatternGetInteger(font, FC_WIDTH, 0, &width);
    return (slant != FC_SLANT_ROMAN) * 100000 + qAbs(width - FC_WIDTH_NORMAL) * 1000 + qAbs(weight - FC_WEIGHT_REGULAR);
}

// fontconfig ranks the fonts by what the pattern asks, in an order of its own: whether a font is
// variable, then its families that the pattern binds strongly (as it does the family asked for and
// those its rules put in the same place), then languages and everything else. Where a strongly
// bound family is installed, the best match is the best of that family's fonts, unless that one is
// not variable as asked, or the pattern asks for what ranks before the family: comparing the pattern with
// every font takes tens of milliseconds at tens of thousands of fonts, for each of the controls'
// fonts as the window is made. Other matches are kept for the next pattern that asks the same.
FcPattern *InstalledFontSet::match(FcPattern *pattern) const
{
    FcPattern *best = nullptr;
    if (!asksBeforeFamily(pattern)) {
        FcFontSet *candidates = strongFamiliesFonts(pattern);
        FcResult result = FcResultNoMatch;
        best = candidates->nfont > 0 ? FcFontSetMatch(m_config, &candidates, 1, pattern, &result) : nullptr;
        FcFontSetDestroy(candidates);
        FcBool asked = FcFalse;
        FcBool variable = FcFalse;
        if (best && FcPatternGetBool(pattern, FC_VARIABLE, 0, &asked) == FcResultMatch &&
            FcPatternGetBool(best, FC_VARIABLE, 0, &variable) == FcResultMatch && variable != asked) {
            FcPatternDestroy(best); // a font of another family may rank before it
            best = nullptr;
        }
    }
    return best ? best : remembered(pattern);
}

bool InstalledFontSet::asksBeforeFamily(const FcPattern *pattern)
{
    FcValue value;
    for (const char *object : {FC_FILE, FC_FONTFORMAT, FC_SCALABLE, FC_COLOR, FC_FOUNDRY, FC_CHARSET}) {
        if (FcPatternGet(pattern, object, 0, &value) == FcResultMatch)
            return true;
    }
    return false;
}

FcFontSet *InstalledFontSet::strongFamiliesFonts(const FcPattern *pattern) const
{
    FcFontSet *fonts = FcFontSetCreate();
    FcPatternIter families;
    if (!FcPatternFindIter(pattern, &families, FC_FAMILY))
        return fonts;
    for (int n = 0, count = FcPatternIterValueCount(pattern, &families); n < count; ++n) {
        FcValue family;
        FcValueBinding binding = FcValueBindingWeak;
        if (FcPatternIterGetValue(pattern, &families, n, &family, &binding) != FcResultMatch ||
            family.type != FcTypeString || binding != FcValueBindingStrong)
            continue;
        for (FcPattern *font : fontsOf(foldedFamily(family.u.s))) {
            FcPatternReference(font);
            if (!FcFontSetAdd(fonts, font))
                FcPatternDestroy(font);
        }
    }
    return fonts;
}

FcPattern *InstalledFontSet::remembered(FcPattern *pattern) const
{
    FcChar8 *text = FcNameUnparse(pattern);
    const QByteArray key(text ? reinterpret_cast<const char *>(text) : "");
    FcStrFree(text);
    const std::lock_guard lock(m_matchesLock);
    FcPattern *&best = m_matches[key];
    if (!best) {
        FcResult result = FcResultNoMatch;
        best = FcFontMatch(m_config, pattern, &result);
    }
    if (best)
        FcPatternReference(best);
    return best;
}
