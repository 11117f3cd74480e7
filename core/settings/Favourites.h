// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QSet>
#include <QStringList>

class UserRegistry;

// The families the user marked as favourites, by name, kept in the user's settings as one value of
// the program's key (Settings::Favourites) and saved at each change. A name stays while no
// family of it is installed, so that a family removed and installed again is a favourite still.
//
// Used on the GUI thread only.
class Favourites : public QObject
{
    Q_OBJECT
public:
    // Bounds of the stored value, past which it is read as no favourites: more names than anyone
    // marks, and a text of at most 256 KiB, a quarter of what the store file may hold.
    static constexpr qsizetype kMaxNames = 1000;
    static constexpr qsizetype kMaxTextLength = 256 * 1024;

    // Reads the favourites from hkcu, through which they are saved too.
    explicit Favourites(UserRegistry &hkcu, QObject *parent = nullptr);

    bool contains(const QString &face) const { return m_set.contains(face); }
    // In the order they were added.
    const QStringList &names() const { return m_names; }
    // Whether face could be added without passing the bounds.
    bool canAdd(const QString &face) const;
    // Adds or removes face and saves the favourites; on failure nothing changes and error receives
    // the store's message.
    bool add(const QString &face, QString *error = nullptr);
    bool remove(const QString &face, QString *error = nullptr);

    // The names of a stored value; none for a text that is not a JSON array of names within the
    // bounds.
    static QStringList fromText(const QString &text);
    static QString toText(const QStringList &names);

signals:
    void changed();

private:
    bool save(const QStringList &names, QString *error);

    UserRegistry &m_hkcu;
    QStringList m_names;
    QSet<QString> m_set; // the same names, to look up as each row is drawn
};
