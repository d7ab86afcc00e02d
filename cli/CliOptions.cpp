/*
 * Parses an argument list into CliOptions against the common options merged with a command's extra
 * ones. Each word starting with '-' is a flag, a one-value option or a fixed-count list option;
 * other words are positional, the first being the command and the second the project. The first
 * error stops parsing and is returned in `error`, with whatever was parsed before it.
 */
#include "CliOptions.h"

namespace twcli {

OptionSpec commonOptions()
{
    OptionSpec s;
    s.valueOptions = { QStringLiteral("format"), QStringLiteral("o"), QStringLiteral("coder"), QStringLiteral("rights"),
        QStringLiteral("lang") };
    s.flagOptions = { QStringLiteral("json"), QStringLiteral("no-filter") };
    return s;
}

CliOptions parseCommandLine(const QStringList& args, const OptionSpec& extra)
{
    OptionSpec spec = commonOptions();
    spec.valueOptions += extra.valueOptions;
    spec.flagOptions += extra.flagOptions;
    for (auto it = extra.listOptions.begin(); it != extra.listOptions.end(); ++it)
        spec.listOptions.insert(it.key(), it.value());

    CliOptions o;
    o.arguments = args;
    QStringList positional;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args.at(i);
        // A lone "-" is positional.
        if (!a.startsWith(QLatin1Char('-')) || a == QLatin1String("-")) {
            positional << a;
            continue;
        }
        // One dash or two is accepted, so "-o x" and "--o x" are the same option.
        QString name = a.mid(a.startsWith(QLatin1String("--")) ? 2 : 1);
        QString inlineValue;
        bool hasInline = false;
        const int eq = name.indexOf(QLatin1Char('='));
        if (eq >= 0) {
            inlineValue = name.mid(eq + 1);
            name = name.left(eq);
            hasInline = true;
        }
        // Flags are looked up first, then value options, then list options.
        if (spec.flagOptions.contains(name)) {
            if (hasInline) {
                o.error = QStringLiteral("option --%1 takes no value").arg(name);
                return o;
            }
            o.flags.insert(name);
        } else if (spec.valueOptions.contains(name)) {
            if (hasInline) {
                // A repeated value option keeps its last value, since insert replaces.
                o.values.insert(name, inlineValue);
            } else if (i + 1 < args.size()) {
                // The next word is taken even when it starts with '-': "--o --json" stores
                // "--json" as the value of o.
                o.values.insert(name, args.at(++i));
            } else {
                o.error = QStringLiteral("option --%1 needs a value").arg(name);
                return o;
            }
        } else if (spec.listOptions.contains(name)) {
            const int n = spec.listOptions.value(name);
            // n words must follow: for args [cmd, p, --if, is, overlapping, "[X]"] with i 2 and n
            // 3, 5 < 6 holds and words 3 to 5 are taken.
            if (hasInline || i + n >= args.size()) {
                o.error = QStringLiteral("option --%1 needs %2 values").arg(name).arg(n);
                return o;
            }
            o.lists.insert(name, args.mid(i + 1, n));
            i += n;
        } else {
            o.error = QStringLiteral("unknown option %1").arg(a);
            return o;
        }
    }
    if (!positional.isEmpty())
        o.command = positional.takeFirst();
    if (!positional.isEmpty())
        o.project = positional.takeFirst();
    // A third positional word is an error, but the command and project are still filled in.
    if (!positional.isEmpty())
        o.error = QStringLiteral("unexpected argument %1").arg(positional.first());
    return o;
}

} // namespace twcli
