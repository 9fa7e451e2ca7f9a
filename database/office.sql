-- The office functions' changes of mail and short messages: marking a received one read and deleting
-- a received mail. Sending stays a plain INSERT by the application; these change only rows addressed
-- to the caller's own account, which the caller's session names. Each checks the caller's right first
-- and runs in one transaction. Load after business.sql, as a database administrator.
USE qevk_oa;

DELIMITER $$

-- The recipient of a mail the recipient has not deleted, locked for the change; refuses when there is
-- no such mail or it is addressed to someone else (p_refusal names what was refused).
CREATE DEFINER = 'orvanta_owner'@'localhost' PROCEDURE lock_received_mail(IN p_account VARCHAR(32),
    IN p_id INT, IN p_refusal VARCHAR(100))
  MODIFIES SQL DATA SQL SECURITY DEFINER
BEGIN
  DECLARE v_recipient VARCHAR(32) DEFAULT NULL;
  SELECT recipient INTO v_recipient FROM mail WHERE id = p_id AND recipient_deleted = 0 FOR UPDATE;
  IF v_recipient IS NULL THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = '该邮件不存在或已被删除。';
  END IF;
  IF BINARY v_recipient <> BINARY p_account THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = p_refusal;
  END IF;
END$$

-- Marks a mail to the session's account read.
CREATE DEFINER = 'orvanta_owner'@'localhost' PROCEDURE mark_mail_read(IN p_token VARCHAR(128), IN p_id INT)
  MODIFIES SQL DATA SQL SECURITY DEFINER
BEGIN
  DECLARE v_account VARCHAR(32);
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    ROLLBACK;
    RESIGNAL;
  END;
  CALL require_right(p_token, 'DLL_邮件.dll', '外部接口_邮件_收件箱', '邮件收件箱', v_account);
  START TRANSACTION;
  CALL lock_received_mail(v_account, p_id, '这封邮件不是发给您的，不能标为已读。');
  UPDATE mail SET is_read = 1 WHERE id = p_id;
  COMMIT;
END$$

-- Takes a mail out of the inbox of the session's account; the sender still finds it among the sent.
CREATE DEFINER = 'orvanta_owner'@'localhost' PROCEDURE delete_received_mail(IN p_token VARCHAR(128), IN p_id INT)
  MODIFIES SQL DATA SQL SECURITY DEFINER
BEGIN
  DECLARE v_account VARCHAR(32);
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    ROLLBACK;
    RESIGNAL;
  END;
  CALL require_right(p_token, 'DLL_邮件.dll', '外部接口_邮件_收件箱', '邮件收件箱', v_account);
  START TRANSACTION;
  CALL lock_received_mail(v_account, p_id, '这封邮件不是发给您的，不能删除。');
  UPDATE mail SET recipient_deleted = 1 WHERE id = p_id;
  COMMIT;
END$$

-- Marks a short message to the session's account read.
CREATE DEFINER = 'orvanta_owner'@'localhost' PROCEDURE mark_short_message_read(IN p_token VARCHAR(128),
    IN p_id INT)
  MODIFIES SQL DATA SQL SECURITY DEFINER
BEGIN
  DECLARE v_account VARCHAR(32);
  DECLARE v_recipient VARCHAR(32) DEFAULT NULL;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    ROLLBACK;
    RESIGNAL;
  END;
  CALL require_right(p_token, 'DLL_短消息.dll', '外部接口_短消息_记录', '短消息记录', v_account);
  START TRANSACTION;
  SELECT recipient INTO v_recipient FROM short_messages WHERE id = p_id FOR UPDATE;
  IF v_recipient IS NULL THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = '该短消息不存在。';
  END IF;
  IF BINARY v_recipient <> BINARY v_account THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = '这条短消息不是发给您的，不能标为已读。';
  END IF;
  UPDATE short_messages SET is_read = 1 WHERE id = p_id;
  COMMIT;
END$$

DELIMITER ;

GRANT EXECUTE ON PROCEDURE qevk_oa.mark_mail_read TO orvanta_application;
GRANT EXECUTE ON PROCEDURE qevk_oa.delete_received_mail TO orvanta_application;
GRANT EXECUTE ON PROCEDURE qevk_oa.mark_short_message_read TO orvanta_application;
