#include "cli/command.h"

void AddImageCommands(CommandList& /*commands*/) {}
