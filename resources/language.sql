-- The game reads the columns by position. The settings screen also looks texts up from Vietnamese
-- back to English, so both columns are unique.
CREATE TABLE language (
  english TEXT NOT NULL PRIMARY KEY,
  vietnamese TEXT NOT NULL UNIQUE
);

-- Menus and settings
INSERT INTO language VALUES
  ('Back', 'Quay Lại'),
  ('Blind Chess', 'Cờ Úp'),
  ('Blitz', 'Cờ Chớp'),
  ('Chess', 'Cờ Tướng'),
  ('Close', 'Đóng'),
  ('Drag & Drop', 'Kéo & Thả'),
  ('Error', 'Lỗi'),
  ('Free rose by watching video', 'Xem video nhận hoa hồng'),
  ('History', 'Lịch Sử'),
  ('Loading Ad...', 'Đang tải quảng cáo...'),
  ('No', 'Không'),
  ('Play', 'Chơi'),
  ('Private Room', 'Bàn Riêng'),
  ('Rate', 'Đánh Giá'),
  ('Setting', 'Cài Đặt'),
  ('Skin', 'Giao Diện'),
  ('Sound', 'Âm Thanh'),
  ('Watch', 'Xem Cờ'),
  ('Yes', 'Có');

-- At the table
INSERT INTO language VALUES
  ('A player has left', 'Một người chơi đã rời bàn'),
  ('Cannot chase a piece continuously', 'Không được đuổi quân liên tục'),
  ('Cannot checkmate continuously', 'Không được chiếu liên tục'),
  ('Double tap to open this piece', 'Chạm hai lần để mở quân này'),
  ('Game Aborted!', 'Ván đấu bị huỷ!'),
  ('New Game', 'Ván Mới'),
  ('Next Match: ', 'Ván Tiếp: '),
  ('Opponent refuses to draw', 'Đối thủ từ chối hoà'),
  ('Player is getting ready, please wait!', 'Đối thủ đang chuẩn bị, xin chờ!'),
  ('Player just opens a piece!', 'Người chơi vừa mở một quân!'),
  ('START', 'BẮT ĐẦU'),
  ('Slow internet connection', 'Kết nối mạng chậm'),
  ('This match already finished', 'Ván đấu này đã kết thúc'),
  ('You move first', 'Bạn đi trước'),
  ('You move second', 'Bạn đi sau');

-- Results
INSERT INTO language VALUES
  ('Computer Win!', 'Máy Thắng!'),
  ('Draw', 'Hoà'),
  ('Draw!', 'Hoà Cờ!'),
  ('Green Win!', 'Xanh Thắng!'),
  ('Green Wins!', 'Bên Xanh Thắng!'),
  ('Lose', 'Thua'),
  ('Red Win!', 'Đỏ Thắng!'),
  ('Red Wins!', 'Bên Đỏ Thắng!'),
  ('Win', 'Thắng'),
  ('You Lose!', 'Bạn Thua!'),
  ('You Win!', 'Bạn Thắng!');

-- Chat and spectators
INSERT INTO language VALUES
  ('Audience List', 'Danh Sách Người Xem'),
  ('Give in!', 'Chịu thua đi!'),
  ('Good Bye!', 'Tạm biệt!'),
  ('Good move!', 'Nước cờ hay!'),
  ('Hurry up', 'Nhanh lên nào'),
  ('Invalid chat message! Don''t send', 'Tin nhắn không hợp lệ! Không gửi'),
  ('Nice to meet you!', 'Rất vui được gặp!'),
  ('One more game?', 'Thêm ván nữa nhé?'),
  ('Please wait', 'Xin chờ một chút'),
  ('Send', 'Gửi'),
  ('Type a message', 'Nhập tin nhắn'),
  ('You are too weak', 'Bạn yếu quá'),
  ('[unknown]', '[không rõ]');

-- Profiles and challenges
INSERT INTO language VALUES
  ('Challenge sent, waiting for reply', 'Đã thách đấu, đang chờ trả lời'),
  ('Change Name', 'Đổi Tên'),
  ('Fail to submit request.', 'Không gửi được yêu cầu.'),
  ('Name change request submitted!', 'Đã gửi yêu cầu đổi tên!'),
  ('The player rejected your challenge!', 'Người chơi từ chối thách đấu!'),
  ('Type new name', 'Nhập tên mới'),
  ('You can challenge this player', 'Bạn có thể thách đấu người này'),
  ('You got a challenge from this player!', 'Người chơi này thách đấu bạn!');

-- Lists
INSERT INTO language VALUES
  ('Daily Leaderboard', 'Xếp Hạng Ngày'),
  ('Delete Match', 'Xoá Ván'),
  ('Empty Friend List', 'Chưa Theo Dõi Ai'),
  ('Following', 'Đang Theo Dõi'),
  ('Game History', 'Lịch Sử Ván Đấu'),
  ('Me', 'Tôi');

-- Private rooms
INSERT INTO language VALUES
  ('15''/match, 1''/move', '15''/ván, 1''/nước'),
  ('30''/match, 5''/move', '30''/ván, 5''/nước'),
  ('60''/match', '60''/ván'),
  ('Create Private Room', 'Tạo Bàn Riêng'),
  ('Enter Room ID Then Press OK', 'Nhập Mã Bàn Rồi Nhấn OK'),
  ('Join Room', 'Vào Bàn'),
  ('Paste', 'Dán'),
  ('Room ID: ', 'Mã Bàn: '),
  ('Select Game Type And Time Mode', 'Chọn Loại Cờ Và Thời Gian');

-- Signing in and changing devices
INSERT INTO language VALUES
  ('Cannot find account information, please check the login code',
   'Không tìm thấy tài khoản, vui lòng kiểm tra mã đăng nhập'),
  ('Change Devices', 'Đổi Thiết Bị'),
  ('Create Login Code', 'Tạo Mã Đăng Nhập'),
  ('Device Change', 'Chuyển Thiết Bị'),
  ('Do you agree to sign in on this device:', 'Bạn có đồng ý đăng nhập trên thiết bị này:'),
  ('Enter Login Code Then Press OK', 'Nhập Mã Đăng Nhập Rồi Nhấn OK'),
  ('Login Failed', 'Đăng Nhập Thất Bại'),
  ('Login Reply', 'Kết Quả Đăng Nhập'),
  ('Login Request', 'Yêu Cầu Đăng Nhập'),
  ('Login approved, please reopen the app', 'Đăng nhập được chấp nhận, vui lòng mở lại ứng dụng'),
  ('Login denied!', 'Đăng nhập bị từ chối!'),
  ('Please try again later', 'Vui lòng thử lại sau'),
  ('Sign Up Error', 'Lỗi Đăng Ký'),
  ('Sync Account', 'Đồng Bộ Tài Khoản'),
  ('Waiting for confirmation on the old device', 'Đang chờ xác nhận trên thiết bị cũ'),
  ('You have logged in a new device, the app will close now',
   'Bạn đã đăng nhập trên thiết bị mới, ứng dụng sẽ đóng');
