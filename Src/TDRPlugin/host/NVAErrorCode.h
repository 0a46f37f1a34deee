#pragma once

/// The error codes of the BIM host, as far as the import of civil projects gives them.
enum class EnNVAMsgErrorCode {
    Success = 0,
    Declined = 1,
    Failed = 2,
    InvalidFile = 3,
    FileNotFound = 9,
    FileInUse = 10,
    UnsupportedVersion = 11,
};
