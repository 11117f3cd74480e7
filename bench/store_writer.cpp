// SPDX-License-Identifier: GPL-3.0-or-later

// Writes to a settings store, or checks one, for bench/store_stress.py.
//
//   store_writer write PATH PREFIX COUNT   makes COUNT writes, each setting the value PREFIX<i> and
//                                           a 64 KiB padding value, as separate processes of the
//                                           program would
//   store_writer check PATH                 exits 0 when the store reads whole, 1 when it does not,
//                                           and prints how many values it holds

#include "core/registry/RegFile.h"
#include "core/registry/RegistryChanges.h"
#include "platform/RegistryStore.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

namespace {

const QString kKey = QStringLiteral("HKEY_CURRENT_USER\\Software\\Quillfen\\Typorama");

int write(const QString &path, const QString &prefix, int count)
{
    RegistryStore store(path);
    const RegValue padding = RegValue::fromString(QString(32 * 1024, u'p'));
    for (int i = 0; i < count; ++i) {
        RegistryChanges changes;
        changes.setValue(kKey, prefix + QString::number(i), RegValue::fromDword(quint32(i)));
        changes.setValue(kKey, prefix + QStringLiteral("padding"), padding);
        QString error;
        if (!store.write(changes, &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 2;
        }
    }
    return 0;
}

int check(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    const RegFile::ParseResult parsed = RegFile::parse(file.readAll());
    std::printf("%d\n", parsed.data.valueCount());
    return parsed.damaged() ? 1 : 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 5 && args[1] == QLatin1String("write"))
        return write(args[2], args[3], args[4].toInt());
    if (args.size() == 3 && args[1] == QLatin1String("check"))
        return check(args[2]);
    std::fprintf(stderr, "usage: store_writer write PATH PREFIX COUNT | check PATH\n");
    return 64;
}
