#pragma once

/// Hands the host's upgrader all that it needs to bring a project of an older build up to date.
void registerUpgradeSteps();
