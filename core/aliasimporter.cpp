#include "aliasimporter.h"

void AliasImporter::ImportAliasFromRegistry()
{
    // No registry here, so there is nothing to import.
}
