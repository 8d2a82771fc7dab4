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

QString ConnectionString::masked(const QString& dataSource) {
    if (!isServerAddress(dataSource))
        return dataSource;
    QString shown = dataSource;
    // postgresql://user:secret@host... : the user part ends at the last '@' before the path.
    const qsizetype scheme = shown.indexOf(QLatin1String("://")) + 3;
    qsizetype end = shown.indexOf(u'/', scheme);
    const qsizetype query = shown.indexOf(u'?', scheme);
    if (end < 0 || (query >= 0 && query < end))
        end = query;
    const qsizetype at = shown.lastIndexOf(u'@', end < 0 ? -1 : end - 1);
    if (at >= scheme) {
        const qsizetype colon = shown.indexOf(u':', scheme);
        if (colon >= 0 && colon < at)
            shown.replace(colon + 1, at - colon - 1, QStringLiteral("***"));
    }
    static const QRegularExpression parameter(QStringLiteral("([?&]password=)[^&]*"),
                                              QRegularExpression::CaseInsensitiveOption);
    shown.replace(parameter, QStringLiteral("\\1***"));
    return shown;
}

} // namespace ledgora
