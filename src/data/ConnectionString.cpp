#include "ConnectionString.h"

#include <QRegularExpression>
#include <QStringList>

namespace ledgora {

ConnectionString::ConnectionString(const QString& text) {
    static const QString sourceKey = QStringLiteral("Data Source=");
    QString settings = text;
    const qsizetype source = text.indexOf(sourceKey, 0, Qt::CaseInsensitive);
    if (source >= 0) {
        dataSource_ = text.mid(source + sourceKey.size());
        settings = text.left(source);
    }
    for (const QString& pair : settings.split(u';', Qt::SkipEmptyParts)) {
        const qsizetype eq = pair.indexOf(u'=');
        if (eq <= 0)
            continue;
        const QString key = pair.left(eq).trimmed();
        const QString value = pair.mid(eq + 1).trimmed();
        if (key.compare(u"Provider", Qt::CaseInsensitive) == 0)
            provider_ = value;
        else if (key.compare(u"Mode", Qt::CaseInsensitive) == 0)
            readOnly_ = value.compare(u"Read", Qt::CaseInsensitive) == 0;
    }
}

QString ConnectionString::forSource(const QString& dataSource, bool forReading) {
    return QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Persist Security Info=False;") +
           (forReading ? QStringLiteral("Mode=Read;") : QString()) +
           QStringLiteral("Data Source=") + dataSource;
}

bool ConnectionString::isServerAddress(const QString& dataSource) {
    return dataSource.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive) ||
           dataSource.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive);
}

std::vector<std::pair<qsizetype, qsizetype>>
ConnectionString::passwordSpans(const QString& dataSource) {
    std::vector<std::pair<qsizetype, qsizetype>> spans;
    if (!isServerAddress(dataSource))
        return spans;
    // postgresql://user:secret@host... : the user part ends at the last '@' before the path.
    const qsizetype scheme = dataSource.indexOf(QLatin1String("://")) + 3;
    qsizetype end = dataSource.indexOf(u'/', scheme);
    const qsizetype query = dataSource.indexOf(u'?', scheme);
    if (end < 0 || (query >= 0 && query < end))
        end = query;
    const qsizetype at = dataSource.lastIndexOf(u'@', end < 0 ? -1 : end - 1);
    if (at >= scheme) {
        const qsizetype colon = dataSource.indexOf(u':', scheme);
        if (colon >= 0 && colon < at)
            spans.emplace_back(colon + 1, at - colon - 1);
    }
    static const QRegularExpression parameter(QStringLiteral("[?&]password=([^&]*)"),
                                              QRegularExpression::CaseInsensitiveOption);
    for (auto it = parameter.globalMatch(dataSource); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        spans.emplace_back(m.capturedStart(1), m.capturedLength(1));
    }
    return spans;
}

QString ConnectionString::masked(const QString& dataSource) {
    QString shown = dataSource;
    const auto spans = passwordSpans(dataSource);
    for (auto it = spans.rbegin(); it != spans.rend(); ++it)
        shown.replace(it->first, it->second, QStringLiteral("***"));
    return shown;
}

QStringList ConnectionString::passwords(const QString& dataSource) {
    QStringList found;
    for (const auto& [start, length] : passwordSpans(dataSource))
        found << dataSource.mid(start, length);
    return found;
}

} // namespace ledgora
