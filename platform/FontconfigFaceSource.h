// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/fonts/FaceSource.h"

#include <mutex>
#include <optional>

typedef struct FT_LibraryRec_ *FT_Library;
typedef struct _FcPattern FcPattern;

// The installed fonts as fontconfig lists them (honouring FONTCONFIG_FILE), with the OS/2 code
// page bits and encodings read through FreeType where the cache does not hold them. Its FreeType
// library serves the thread that made the object alone (see FaceSource); installedFaces() makes
// one of its own.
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

private:
    bool hasSaneLines(const FcPattern *p) const;
    std::optional<QString> saneMatch(FcPattern *pattern) const;

    FT_Library m_freetype = nullptr;
    mutable std::mutex m_upToDate;       // one bringUpToDate() at a time
    mutable QList<qint64> m_sourceTimes; // under m_upToDate: when each font folder and configuration
                                         // file last changed, as last seen
};
