// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <optional>

// A program's command line, read before the GUI application is made, so that --help and
// --version answer without a display. Qt's own options (-display, -platform, -session and the
// like) pass unseen, for the GUI application reads them afterwards.
class CommandLine
{
public:
    // program: the name that --version gives; summary: the help's first line.
    CommandLine(const QString &program, const QString &summary);

    // A positional argument as the help shows it; syntax stands for it in the usage line.
    void addArgument(const QString &name, const QString &description, const QString &syntax = {});

    // An option with a value, as the help shows it.
    void addOption(const QString &name, const QString &description, const QString &valueName);

    // Returns the exit status when the program is done: 0 after the help or the version on
    // standard output, 2 after an unknown option and the usage on standard error. Returns nothing
    // when the program goes on with arguments().
    std::optional<int> read(int &argc, char **argv);
    QStringList arguments() const { return m_parser.positionalArguments(); }
    // The value given for the option, empty when it was not given.
    QString value(const QString &name) const { return m_parser.value(name); }

    // Tells a fault of the arguments that only the program sees, with the usage, on standard
    // error; returns the exit status 2.
    int refuse(const QString &fault) const;

private:
    QString m_program;
    QCommandLineParser m_parser;
    QCommandLineOption m_help;
    QCommandLineOption m_version;
    QString m_usage;
};
