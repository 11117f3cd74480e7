// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/registry/Registry.h"

class FaceSource;

// The fonts registry of HKEY_LOCAL_MACHINE, made from the installed fonts at the moment of each
// read, one query per name asked for. Every scalable sfnt font is a value named after its full
// name and " (TrueType)", every other font a value named after its full name alone; the data is
// the font's file name when the file lies in the user's fonts folder, its absolute path
// otherwise. The hive holds nothing else, and nothing can be written to it.
class FontsRegistry : public Registry
{
public:
    static const QString kFontsKeyNT;
    static const QString kTrueTypeSuffix;

    explicit FontsRegistry(const FaceSource &faces);

protected:
    bool hasKey(const QString &path) const override;
    bool createKey(const QString &path, QString *error) override;
    std::optional<RegValue> value(const QString &path, const QString &name) const override;

private:
    const FaceSource &m_faces;
};
