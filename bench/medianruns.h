// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// The median of each case in a Google Benchmark JSON file, as the table programs read the runs.

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <string>
#include <utility>
#include <vector>

// Each case's median aggregate, named as the case was registered (without "/real_time"). The
// deviation of a counter that is the same in every repetition comes out as NaN, which JSON has
// no word for: it is read as null.
inline std::vector<std::pair<std::string, QJsonObject>> MedianCases(QByteArray json)
{
    for (const char* word : {"-NaN", "NaN", "-Infinity", "Infinity"})
        json.replace(QByteArray(": ") + word, ": null");
    std::vector<std::pair<std::string, QJsonObject>> medians;
    for (const QJsonValue& value : QJsonDocument::fromJson(json)["benchmarks"].toArray()) {
        const QJsonObject c = value.toObject();
        if (c["run_type"].toString() != u"aggregate" || c["aggregate_name"].toString() != u"median")
            continue;
        QString name = c["run_name"].toString();
        name.remove(QStringLiteral("/real_time"));
        medians.emplace_back(name.toStdString(), c);
    }
    return medians;
}
