#pragma once
// A self-signed certificate for "localhost" and 127.0.0.1 (valid 2020 to 2120) and its
// key: the loopback report endpoint of the tests. Made for these tests only; it guards
// nothing.
inline constexpr const char kLoopbackCertificate[] = R"(-----BEGIN CERTIFICATE-----
MIIBaTCCAQ6gAwIBAgICUVEwCgYIKoZIzj0EAwIwFDESMBAGA1UEAwwJbG9jYWxo
b3N0MCAXDTIwMDEwMTAwMDAwMFoYDzIxMjAwMTAxMDAwMDAwWjAUMRIwEAYDVQQD
DAlsb2NhbGhvc3QwWTATBgcqhkjOPQIBBggqhkjOPQMBBwNCAATCCk3zOrXR6eXC
KU3r1YnWm8eGfYVrZpvDKytsC2UqU/v7czsQ2CMC4GjqX5UxRzERS1r5D3qnepu/
5KSGuYlFo04wTDAPBgNVHRMBAf8EBTADAQH/MBoGA1UdEQQTMBGCCWxvY2FsaG9z
dIcEfwAAATAdBgNVHQ4EFgQUV3Cir/yKFd0cznJwl/t/bybbqvMwCgYIKoZIzj0E
AwIDSQAwRgIhALEXoD5E1rqrONulfalX3I2sfW/YQLetGPVdkAO4pTR2AiEA+Zg/
i+zqLrboD52xg+qdt50LfrIVPvd0jItQRPDpaGA=
-----END CERTIFICATE-----
)";
inline constexpr const char kLoopbackKey[] = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgFWkuCFIBePSrJ4aS
5PdazxVJg5H8xw5kKx8jdr88qlChRANCAATCCk3zOrXR6eXCKU3r1YnWm8eGfYVr
ZpvDKytsC2UqU/v7czsQ2CMC4GjqX5UxRzERS1r5D3qnepu/5KSGuYlF
-----END PRIVATE KEY-----
)";
