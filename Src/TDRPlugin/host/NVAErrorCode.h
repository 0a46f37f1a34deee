#pragma once

/// The error codes of the BIM host's answers. TDRToNVAMessage::GetErrorCodeString() gives their texts.
enum class EnNVAMsgErrorCode {
    Success = 0,
    Declined = 1,
    Failed = 2,
    InvalidFile = 3, ///< also a parameter that is not what the message takes
    ImportFailed = 4,
    FileNotFound = 9,
    FileInUse = 10,
    UnsupportedVersion = 11,
};
