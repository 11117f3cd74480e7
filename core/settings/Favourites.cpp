// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/settings/Favourites.h"

#include "core/registry/UserRegistry.h"
#include "core/settings/Settings.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

QString valueName()
{
    return Settings::valueName(Settings::Favourites);
}

} // namespace

// A value of another type, or one that cannot be read, is no favourites; it is replaced at the
// next change.
Favourites::Favourites(UserRegistry &hkcu, QObject *parent) : QObject(parent), m_hkcu(hkcu)
{
    if (hkcu.openKey(Settings::kProgramKey, false)) {
        if (const std::optional<QString> text = hkcu.readString(valueName()))
            m_names = fromText(*text);
    }
    m_set = QSet<QString>(m_names.begin(), m_names.end());
}

bool Favourites::canAdd(const QString &face) const
{
    return !contains(face) && m_names.size() < kMaxNames &&
           toText(m_names + QStringList(face)).size() <= kMaxTextLength;
}

bool Favourites::add(const QString &face, QString *error)
{
    if (!canAdd(face))
        return false;
    return save(m_names + QStringList(face), error);
}

bool Favourites::remove(const QString &face, QString *error)
{
    if (!contains(face))
        return false;
    QStringList names = m_names;
    names.removeAll(face);
    return save(names, error);
}

bool Favourites::save(const QStringList &names, QString *error)
{
    if (!m_hkcu.openKey(Settings::kProgramKey, true, error) || !m_hkcu.writeString(valueName(), toText(names), error) ||
        !m_hkcu.save(error))
        return false;
    m_names = names;
    m_set = QSet<QString>(m_names.begin(), m_names.end());
    emit changed();
    return true;
}

QStringList Favourites::fromText(const QString &text)
{
    if (text.size() > kMaxTextLength)
        return {};
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    const QJsonArray array = document.array();
    if (!document.isArray() || array.size() > kMaxNames)
        return {};
    QStringList names;
    for (const QJsonValue name : array) {
        if (!name.isString() || name.toString().isEmpty())
            return {};
        if (!names.contains(name.toString()))
            names.append(name.toString());
    }
    return names;
}

// One line of JSON, whose escapes keep every character of a name, control characters among them,
// printable in the store file.
QString Favourites::toText(const QStringList &names)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(names)).toJson(QJsonDocument::Compact));
}
