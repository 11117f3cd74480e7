// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/fonts/FaceSource.h"

#include <memory>
#include <mutex>
#include <optional>

class InstalledFontSet;
class ToolkitFonts;
typedef struct FT_LibraryRec_ *FT_Library;
typedef struct _FcPattern FcPattern;

// The installed fonts as fontconfig lists them (honouring FONTCONFIG_FILE), with the OS/2 code
// page bits and encodings read through FreeType where the cache does not hold them. Its FreeType
// library serves the thread that made the object alone (see FaceSource); installedFaces() makes
// one of its own.
//
// It reads a fontconfig configuration of its own, not fontconfig's current one, which Qt reads:
// with shareWithToolkit() that one holds only the fonts the program draws through Qt.
class FontconfigFaceSource : public FaceSource
{
public:
    FontconfigFaceSource();
    ~FontconfigFaceSource() override;
    FontconfigFaceSource(const FontconfigFaceSource &) = delete;
    FontconfigFaceSource &operator=(const FontconfigFaceSource &) = delete;

    InstalledFaces installedFaces() const override;
    QList<FaceReport> reportsForFace(const QString &faceName) const override;
    QStringList filesForFullName(const QString &fullName, bool trueType) const override;
    QString substituteFamily(const QString &faceName) const override;
    bool bringUpToDate() const override;
    QStringList fontFolders() const override;
    QStringList configurationFiles() const override;
    void letToolkitDraw(const QStringList &families) const override;

    // Keeps Qt's font database to the fonts the program draws through Qt (see ToolkitFonts), from
    // now on. Before Qt first looks at its fonts, which any text measured does.
    void shareWithToolkit();

private:
    // The installed fonts as they are now, held for the caller.
    std::shared_ptr<const InstalledFontSet> installed() const;
    QString standIn(const InstalledFontSet &installed, const QString &faceName) const;
    bool hasSaneLines(const FcPattern *p) const;
    std::optional<QString> saneMatch(const InstalledFontSet &installed, FcPattern *pattern) const;

    mutable std::mutex m_installedLock;
    mutable std::shared_ptr<const InstalledFontSet> m_installed; // under m_installedLock; replaced by
                                                                 // bringUpToDate()
    mutable int m_generation = 0; // under m_installedLock: how often m_installed was replaced
    FT_Library m_freetype = nullptr;
    std::unique_ptr<ToolkitFonts> m_toolkit; // GUI thread
    mutable int m_toolkitGeneration = 0;     // GUI thread: the reading m_toolkit took its fonts from
    mutable std::mutex m_upToDate;           // one bringUpToDate() at a time, the others not waiting
    mutable QList<qint64> m_sourceTimes;     // under m_upToDate: when each font folder and configuration
                                             // file last changed, as last seen
};
