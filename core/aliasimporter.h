#pragma once

// Imports partner aliases from the registry of a platform that has one; this platform has none.
class AliasImporter {
public:
    static void ImportAliasFromRegistry();
};
