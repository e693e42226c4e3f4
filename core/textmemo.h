#pragma once

#include <QHash>
#include <QString>

// Texts made once per value and shared: a table that shows the same values in thousands of rows formats
// each of them once (and holds one copy of its text).
template <typename Value> class TextMemo {
public:
    template <typename Make> const QString& text(const Value& value, Make make)
    {
        auto known = texts.find(value);
        if (known == texts.end())
            known = texts.insert(value, make(value));
        return *known;
    }

private:
    QHash<Value, QString> texts;
};
