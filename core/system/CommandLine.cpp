// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/system/CommandLine.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

constexpr int kUsageStatus = 2; // the status of a command line the program does not understand

// Qt's own options, as QGuiApplication's and QApplication's documentation lists them, which the GUI
// application takes afterwards: a session manager restarts a program with -session, a user may
// name the display with -display.
const struct {
    const char *name;
    bool takesValue;
} kQtOptions[] = {
    {"display", true},       {"geometry", true},     {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true}, {"plugin", true},       {"qwindowgeometry", true}, {"qwindowicon", true},
    {"qwindowtitle", true},  {"reverse", false},     {"session", true},         {"style", true},
    {"stylesheet", true},    {"widgetcount", false},
};

void print(FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

} // namespace

CommandLine::CommandLine(const QString &program, const QString &summary)
    : m_program(program),
      m_help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help and end.")),
      m_version({QStringLiteral("v"), QStringLiteral("version")}, QStringLiteral("Show the version and end."))
{
    // Qt's options have one dash before a whole word (-platform xcb).
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    m_parser.setApplicationDescription(summary);
    m_parser.addOption(m_help);
    m_parser.addOption(m_version);
    for (const auto &qt : kQtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name));
        if (qt.takesValue)
            option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        m_parser.addOption(option);
    }
}

void CommandLine::addArgument(const QString &name, const QString &description, const QString &syntax)
{
    m_parser.addPositionalArgument(name, description, syntax);
}

void CommandLine::addOption(const QString &name, const QString &description, const QString &valueName)
{
    m_parser.addOption(QCommandLineOption(name, description, valueName));
}

std::optional<int> CommandLine::read(int &argc, char **argv)
{
    // The parser names the program in the usage line after the application object's arguments;
    // an application object without a display is all it takes, and it goes before the GUI one
    // comes.
    const QCoreApplication application(argc, argv);
    const bool understood = m_parser.parse(QCoreApplication::arguments());
    m_usage = m_parser.helpText();
    if (!understood)
        return refuse(m_parser.errorText());
    if (m_parser.isSet(m_help)) {
        print(stdout, m_usage);
        return 0;
    }
    if (m_parser.isSet(m_version)) {
        print(stdout, QStringLiteral("%1 %2\n").arg(m_program, QStringLiteral(TPR_VERSION)));
        return 0;
    }
    return std::nullopt;
}

int CommandLine::refuse(const QString &fault) const
{
    print(stderr, QStringLiteral("%1: %2\n\n%3").arg(m_program, fault, m_usage));
    return kUsageStatus;
}
