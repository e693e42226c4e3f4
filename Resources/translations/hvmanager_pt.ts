<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>AppSettings</name>
    <message>
        <source> (Read-Only)</source>
        <translation> (Somente leitura)</translation>
    </message>
</context>
</TS>
